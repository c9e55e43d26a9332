/*
 * Runs an engine on a temporary folder, so that a test can write its own templates and step frame
 * by frame. Callbacks made by Note append to one diary, whose text then shows what happened and in
 * what order.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/templates/Template.h"
#include "engine/time/Environment.h"
#include "tests/support/Files.h"

namespace engine {

/// An engine with an empty scene, whose templates the test writes, and a diary for the order of events.
class EngineTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }

    Node& Make(std::string_view json) {
        const std::string path = "made" + std::to_string(m_made++);
        // Each call writes under a new name, made0, made1 and so on, so an earlier template is
        // never replaced.
        folder.Write(path + ".json", json);
        return Template::Load(path).Instantiate(engine.SceneRoot());
    }

    Node& NewNode() { return engine.SceneRoot().AddChild("node"); }

    // The action keeps a pointer to the fixture and must not run after it is gone.
    Action Note(std::string entry) {
        return [this, entry] { diary += diary.empty() ? entry : " " + entry; };
    }
    std::string TakeDiary() { return std::exchange(diary, ""); }

    std::string diary;
    // The order of these members matters: the engine is built from those above it and is destroyed
    // before them.
    test::TempFolder folder;
    Resources resources{folder.Path()};
    Preferences preferences;
    ScriptedEnvironment environment;
    Engine engine{{resources, preferences, environment}};

private:
    int m_made = 0;
};

}  // namespace engine
