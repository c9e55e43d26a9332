#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

/// Assets/settings.json: what a maker may want to change without touching the code. To add a setting, add a field here,
/// to the list in Settings.cpp and to the file.
struct Settings {
    /// The password of every packaged archive, as the hexadecimal digits of its UTF-16LE bytes.
    std::string zipCode;

    /// The secrets of the encrypted store. A saved game can be read only with the ones it was written with.
    struct Store {
        std::string keyPassPhrase;
        std::string valuePassPhrase;
        std::string salt;  ///< Eight bytes, as hexadecimal digits.
    } store;

    /// Who is asked for the time, over SNTP.
    struct TimeServer {
        std::string host;
        int port = 123;
    } timeServer;

    /// The folders whose presence switches the test modes on.
    struct Markers {
        std::string root;  ///< The folder that holds the other three.
        std::string sandbox;
        std::string stage;
        std::string adTest;
    } markers;

    /// The publisher's account with the ad network. A slot whose identifier is empty stays empty.
    struct Ads {
        std::string appId;
        std::string topBanner;
        std::string bottomBanner;
        std::string interstitial;
        std::string rewarded;
        std::string partnerConsentText;
        std::string attributionPartner;  ///< The attribution service's name for the network.
        bool consentRequired = false;    ///< The local services show their consent form.
    } ads;

    /// The identifiers that the games service has issued.
    struct GamesService {
        std::array<std::vector<std::string>, 4> achievements;  ///< By type, then in the order of their table.
        std::array<std::string, 3> leaderboards;
    } gamesService;

    /// The switches of the main scene.
    struct Scene {
        bool agreement = true;  ///< Start-up asks the player to accept the terms.
        bool doSwitchInMatching = false;
        bool isSpecialItemEx = true;
        bool showScoreText = true;
        int maxComboCnt = 5;
        int dataSet = 0;
    } scene;

    /// Read from the resources on first use and kept for as long as the engine lives; the command line and tests may
    /// change it. Throws when the file is missing or does not fit, as the game cannot run without it.
    static Settings& Current();
};

}  // namespace game
