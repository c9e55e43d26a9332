#pragma once

#include <gmock/gmock.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "core/util/Debug.h"
#include "engine/resources/Archive.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Environment.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Files.h"

namespace test {

/// What a shell command prints. Fails the test unless the command succeeds.
inline std::string OutputOf(const std::string& command) {
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

/// An engine without a scene, whose resources and preferences lie in a temporary folder. The game's log is on.
class DataTest : public testing::Test {
protected:
    static constexpr const char* kPassword = "pie";
    static constexpr const char* kHexPassword = "700069006500";

    DataTest() {
        folder.Write("resources/settings.json", R"({
            "zipCode": "700069006500",
            "store": {"keyPassPhrase": "names", "valuePassPhrase": "values", "salt": "0011223344556677"}})");
        game::Debug::SetVerbose(true);
        Start(folder / "resources");
    }
    ~DataTest() override { game::Debug::SetVerbose(false); }

    /// Starts the game anew with only what had reached the disk, as after a crash.
    void Restart() { Start(m_resources->Root()); }
    /// Starts the game anew with the data that it ships with.
    void UseShippedResources() { Start(engine::Resources::Locate()); }

    void WriteArchive(const std::string& resource, const std::vector<engine::Archive::Entry>& entries) {
        folder.Write("resources/" + resource, engine::Archive::Write(entries, kPassword));
    }

    TempFolder folder;
    CapturedLog log;
    std::optional<engine::Preferences> preferences;

private:
    void Start(std::filesystem::path resources) {
        const std::string saved = folder.Read("preferences.json");
        m_engine.reset();
        preferences.reset();
        folder.Write("preferences.json", saved.empty() ? "{}" : saved);
        preferences.emplace(folder / "preferences.json");
        m_resources.emplace(std::move(resources));
        m_engine.emplace(engine::EngineConfig{*m_resources, *preferences, m_environment});
    }

    engine::ScriptedEnvironment m_environment;
    std::optional<engine::Resources> m_resources;
    std::optional<engine::Engine> m_engine;
};

}  // namespace test
