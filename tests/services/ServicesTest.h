#pragma once

#include <fstream>

#include "core/Settings.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/storage/Json.h"
#include "engine/ui/Text.h"
#include "screens/windows/WindowManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/GameTest.h"

namespace game {

using platform::Call;
using platform::Outcome;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The game on its local services, with a data folder.
class ServicesTest : public SavedGameTest {
protected:
    platform::LocalServices& Local() { return game().services(); }
    void Set(Call call, Outcome outcome) { Local().switchboard.Set(call, outcome); }

    /// The world map with no window over it, no daily gift, and every service done with starting.
    void GoToMap(int clearedStages = 0) {
        Boot();
        TimeManager::Instance()->SetDailyReward();
        OpenMap(clearedStages);
        Wait(0.5f);
        WindowManager::Instance()->CloseAll();
    }

    /// Starts the game as far as the first screen on which that button can be pressed, past the agreement.
    void BootUntil(const std::string& button) {
        Settings::Current().scene.agreement = false;
        WaitUntil([&] { return std::ranges::count(PressableButtons(), button) > 0; }, button);
        Settle();
    }

    void Choose(std::string_view button) {
        Settle();
        Press(button);
        Wait(0.5f);
    }

    /// The lines of the event file whose event begins with `name`, over all runs.
    std::vector<Json> Events(std::string_view name) const {
        std::vector<Json> events;
        std::ifstream file(folder.Path() / "events.jsonl");
        for (std::string line; std::getline(file, line);) {
            const Json event = ParseJson(line);
            if (event["event"].get<std::string>().starts_with(name)) events.push_back(event);
        }
        return events;
    }

    static std::string TextNumber(int number) { return TableDataManager::Instance()->GetLocalizeText(number); }

    /// All the words on and below a node.
    static std::vector<std::string> WordsOn(const Node& node) {
        std::vector<std::string> words;
        for (const Text* label : node.GetAllInChildren<Text>()) {
            if (label->IsLive()) words.push_back(label->GetText());
        }
        return words;
    }
    static std::vector<std::string> WordsOn(WindowIds id) {
        const BaseWindow* window = WindowManager::Instance()->GetWindow(id);
        return window ? WordsOn(window->node()) : std::vector<std::string>();
    }
    Node* OnOverlay(std::string_view name) { return engine().PersistentRoot().FindChild(name); }

    test::CapturedLog log;
};

}  // namespace game
