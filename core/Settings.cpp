/*
 * Turns the settings file into one `Settings` object for each engine, read when `Current` is first
 * called. The description lists name the members that the JSON reader fills, so they must match
 * the structs in the header.
 */
#include "core/Settings.h"

#include "engine/base/ClassWide.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Json.h"

namespace game {

BOOST_DESCRIBE_STRUCT(Settings::Store, (), (keyPassPhrase, valuePassPhrase, salt))
BOOST_DESCRIBE_STRUCT(Settings::TimeServer, (), (host, port))
BOOST_DESCRIBE_STRUCT(Settings::Markers, (), (root, sandbox, stage, adTest))
BOOST_DESCRIBE_STRUCT(Settings::Ads, (),
                      (appId, topBanner, bottomBanner, interstitial, rewarded, partnerConsentText, attributionPartner,
                       consentRequired))
BOOST_DESCRIBE_STRUCT(Settings::GamesService, (), (achievements, leaderboards))
BOOST_DESCRIBE_STRUCT(Settings::Scene, (),
                      (agreement, doSwitchInMatching, isSpecialItemEx, showScoreText, maxComboCnt, dataSet))
BOOST_DESCRIBE_STRUCT(Settings, (), (zipCode, store, timeServer, markers, ads, gamesService, scene))

namespace {

Settings ReadSettings() {
    const std::string path = "settings.json";
    try {
        return engine::FromJsonText<Settings>(engine::Engine::Current().resources().Read(path));
    } catch (const engine::JsonError& error) {
        // Adds the file's name to a JSON error, which would not otherwise say where it arose.
        // Other exceptions pass through unchanged.
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace

Settings& Settings::Current() {
    static engine::PerEngine<std::optional<Settings>> current;
    // If reading throws, nothing has been stored, so the next call tries again.
    if (!*current) *current = ReadSettings();
    return **current;
}

}  // namespace game
