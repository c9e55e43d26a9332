#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/Prelude.h"
#include "core/stage/Stage.h"
#include "engine/input/Input.h"
#include "engine/time/Environment.h"

namespace game {

struct DriverOptions {
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;  ///< Empty keeps nothing.
    glm::ivec2 size{640, 1136};
    UtcTime now = ScriptedEnvironment().start;
    std::string language = "en";
    bool offline = false;
    bool looks = false;              ///< Needed for pictures.
    Resources* resources = nullptr;  ///< Other packed files than the game's own, which it must outlive.
};

/// Runs the real game without a window and stands in for its player, whose hands are pointer and key events. Whatever
/// cannot be done throws, saying why.
class Driver {
public:
    /// The longest that the game may keep the player waiting, in seconds.
    static constexpr float kPatience = 120;

    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    Game& game() { return *m_game; }
    Engine& engine() { return m_game->engine(); }
    ScriptedEnvironment& environment() { return m_environment; }
    const DriverOptions& options() const { return m_options; }

    /// Called after each frame.
    Action afterFrame;

    // Time

    void Step(std::int64_t frames = 1);
    void Wait(float seconds) { Step(Time::FramesFor(seconds)); }
    /// `what` completes the error "... did not happen".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = kPatience);
    /// Until the game waits for the player.
    void Settle();

    // Getting somewhere

    /// Runs start-up, accepting the agreement and the consent form, until the first screen waits for the player.
    void Boot();
    /// Boots if need be, and starts the stage with the boosters unlocked, up to the first move.
    void StartStage(int stage, bool withTutorial = false);
    /// The same for a record that is not in the archive.
    void StartStage(Stage record, int number = 1);
    /// Boots if need be, and goes to the world map as a player who has cleared that many stages.
    void OpenMap(int clearedStages = 0);
    /// The editor saves into a temporary folder that goes with the driver.
    void OpenEditor(int stage, int set = 0);
    /// Ends the run, with its quit hooks unless `killed`, and begins another on the same data folder.
    void Restart(bool killed = false);

    // The player's hands. Each returns as soon as the game has had the events.

    void Swap(int x1, int y1, int x2, int y2);
    void Tap(int x, int y);
    /// Returns once the booster has taken effect, or the touch has come to nothing.
    void UseBooster(CashItem booster, int x, int y);
    /// The visible button of that name; "window/ok" is the one below a node named "window".
    void Press(std::string_view button);
    void Back();
    void SetInBackground(bool inBackground);
    /// Screen points are pixels from the bottom left.
    void Drag(Vec2 from, Vec2 to, Key button = Key::MouseLeft);
    void Click(Vec2 at) { Drag(at, at); }
    static Vec2 ScreenPointOf(int x, int y);
    static Vec2 ScreenPointOf(const Node& interfaceNode);

    /// Fixes the colours of the next pieces that are fed in.
    static void Refill(std::span<const ColorType> colors);

private:
    void Launch();
    void EnterMainScene();

    DriverOptions m_options;
    ScriptedEnvironment m_environment;
    std::unique_ptr<Game> m_game;
    std::filesystem::path m_stageFolder;
};

}  // namespace game
