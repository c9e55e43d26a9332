#pragma once

#include <fmt/format.h>

#include "core/PlayerAssetManager.h"
#include "engine/ui/Text.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/windows/WindowManager.h"
#include "tests/support/GameTest.h"

namespace game {

/// The game on the board, read as the player reads it. It is offline, so without advertisements, unless asked.
class PlayScreenTest : public GameTest {
protected:
    /// A board on which `MatchReds` clears three reds and sets off nothing more, and a green move remains.
    static constexpr std::string_view kBoard = "R R Y R; G B P O; B G G Y";

    explicit PlayScreenTest(bool offline = true) : GameTest({.offline = offline}) {}

    void PlayBoard(std::string_view rules, int number = 1) { Play(fmt::format("{}; {}", rules, kBoard), number); }

    /// Returns as soon as the swap has begun.
    void MatchReds() {
        Refill(std::array{ColorType::PURPLE, ColorType::ORANGE, ColorType::PURPLE});
        Swap(3, 0, 2, 0);
    }

    void WaitForWindow(WindowIds id) {
        WaitUntil([id] { return WindowManager::Instance()->IsActive(id); }, "the window's opening");
        Settle();
    }

    void PressAndSettle(std::string_view button) {
        Press(button);
        Settle();
    }

    static UI_ThreeMatch& Hud() { return *UI_ThreeMatch::Instance(); }
    static PlayerAssetManager& Assets() { return *PlayerAssetManager::Instance(); }
    static Node& Find(std::string_view path) { return Engine::Current().SceneRoot().Child(path); }
    static bool Shows(std::string_view path) { return Find(path).IsActiveInHierarchy(); }
    static std::string TextOf(std::string_view path) { return Find(path).Require<Text>().GetText(); }
};

}  // namespace game
