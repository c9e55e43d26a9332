/*
 * Plays the game with random input for a set number of frames and counts what goes wrong. Run
 * alternates Act, which makes one random choice, with a Step of random length. Watch hangs on the
 * driver's afterFrame hook, so it also counts and checks the frames inside a Step. A violation
 * only raises m_broken there; Run sees the flag between steps and relaunches the game.
 */
#include "tools/playtest/Soak.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/PlayerAssetManager.h"
#include "core/stage/DataManager.h"
#include "match/MatchManager.h"
#include "screens/windows/WindowManager.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Invariants.h"
#include "tools/playtest/Observe.h"
#include "tools/playtest/RandomSketch.h"
#include "tools/playtest/Sketch.h"

namespace game {
namespace {

constexpr int kCalmFrames = 3 * Time::kFramesPerSecond;
constexpr int kSteadyFrames = 3;
constexpr int kShippedStages = 300;
constexpr int kGeneratedStage = 42;  // Late enough for the reward box.

class Monkey {
public:
    // The bot is built from m_driver, so m_driver must stay declared before it. The hook captures
    // this, so a Monkey must not be copied or moved.
    explicit Monkey(const DriverOptions& options) : m_driver(options), m_bot(m_driver), m_random(options.seed * 7919) {
        m_driver.afterFrame = [this] { Watch(); };
    }

    SoakReport Run(std::int64_t frames) {
        m_driver.Boot();
        while (m_report.frames < frames) {
            if (m_driver.engine().IsQuitRequested() || std::exchange(m_broken, false)) Relaunch();
            Act();
            // One wait in twelve is long enough for a resting board to reach the calm check. The
            // others are short and may be 0, which puts two actions one after the other.
            m_driver.Step(OneIn(12) ? kCalmFrames + 60 : m_random.Range(0, OneIn(3) ? 4 : 50));
        }
        return m_report;
    }

private:
    bool OneIn(int odds) { return m_random.Range(0, odds) == 0; }
    int Coordinate() { return m_random.Range(0, MatchDefine::MaxX); }

    void Relaunch() {
        m_driver.Restart();
        // Cleared before Boot, so that the old game's unsettled frames do not count against the
        // new one.
        m_restless = 0;
        m_driver.Boot();
    }

    void Act() {
        // The odds are tried in turn, so a later one counts only when those above it have failed.
        // On the board a jump is rare, which lets a game go on for a while.
        if (OneIn(IsOnBoardScreen() ? 250 : 12)) return JumpToStage();
        if (OneIn(150)) return LeaveAndReturn();
        if (OneIn(70)) return m_driver.Back();
        if (!IsOnBoardScreen() || !OpenWindowNames().empty() || OneIn(12)) return PressSomething();
        // The bot gets about three in four of these turns; the rest, and those where it finds no
        // move, fall through to blind taps and swaps.
        if (IsBoardWaiting() && !OneIn(4) && m_bot.MakeMove()) return;

        const int x = Coordinate(), y = Coordinate();
        if (OneIn(3))
            m_driver.Tap(x, y);
        else if (OneIn(2))
            m_driver.Swap(x, y, x == 0 ? 1 : x - 1, y);
        else
            m_driver.Swap(x, y, x, y == 0 ? 1 : y - 1);
    }

    void LeaveAndReturn() {
        m_driver.SetInBackground(true);
        // Shifted between the two calls, so that the change falls while the game is in the
        // background.
        m_driver.environment().start += std::chrono::minutes(m_random.Range(0, 600));
        m_driver.SetInBackground(false);
    }

    void PressSomething() {
        const std::vector<std::string> buttons = PressableButtons();
        if (buttons.empty()) return m_driver.Back();
        const Vec2 point = PressPointOf(m_random.Pick(buttons));
        m_driver.Click(point);
        if (OneIn(4)) m_driver.Click(point);
    }

    /// As the pause window's replay does, at any moment, but into another stage.
    void JumpToStage() {
        GameManager& manager = *GameManager::Instance();
        int stage = m_random.Range(1, kShippedStages + 1);
        if (OneIn(3) && DataManager::LoadStage(stage, 0)) {
            m_sketch.clear();
        } else {
            m_sketch = RandomSketch(m_random);
            // Also reached when a shipped stage fails to load. The assignment makes GameStart
            // below open the number that was just substituted.
            MatchManager::SubstituteStage(stage = kGeneratedStage, ParseSketch(m_sketch));
        }
        for (int slot = 0; slot < PlayerAssetManager::ITEM_IDX_MAX; ++slot) {
            manager.m_GameData->gameAsset.SetItemCover(slot, false);
            if (OneIn(2)) PlayerAssetManager::Instance()->AddItem(slot, 2);
        }
        manager.SetGameState(GAMESTATE::ThreeMatch);
        manager.GameStart(stage);
    }

    void Watch() {
        ++m_report.frames;
        // After a violation frames are still counted, but nothing is checked until Run has
        // relaunched.
        if (m_broken || !GameManager::Instance()) return;
        m_restless = IsWaitingForPlayer() ? 0 : m_restless + 1;
        if (m_restless > Time::FramesFor(Driver::kPatience)) Report({"the game does not settle"});
        if (!IsOnBoardScreen()) return;

        const MatchManager& match = *MatchManager::Instance();
        // Stores the new start time and compares the old one with it; a difference means that
        // another game has begun, whose pieces are noted before any check uses them.
        if (std::exchange(m_startTime, match.GameStartTime) != match.GameStartTime) {
            ++m_report.stagesStarted;
            m_laidOut.Note();
        }
        m_waited = IsBoardWaiting() ? m_waited + 1 : 0;
        // Equality, so one unbroken wait is checked at most twice: on its third frame, and more
        // strictly after three seconds.
        if (m_waited == kSteadyFrames || m_waited == kCalmFrames)
            Report(FindViolations(m_waited == kCalmFrames, m_laidOut));
    }

    void Report(const std::vector<std::string>& violations) {
        if (violations.empty()) return;
        ++m_report.violations;
        m_broken = true;
        fmt::print(stderr, "soak --seed {}, frame {}: {}\n{}\nlast sketch: {}\n{}\n\n", m_driver.options().seed,
                   m_report.frames, fmt::join(violations, "; "), StateLine(false), m_sketch,
                   IsOnBoardScreen() ? BoardText() : "");
    }

    Driver m_driver;
    Bot m_bot;
    Random m_random;
    SoakReport m_report;
    LaidOutPieces m_laidOut;
    std::string m_sketch;
    double m_startTime = 0;
    int m_restless = 0;
    int m_waited = 0;
    bool m_broken = false;  ///< The game is begun anew, so that one fault is reported once.
};

}  // namespace

SoakReport Soak(const DriverOptions& options, float minutes) {
    return Monkey(options).Run(Time::FramesFor(minutes * 60));
}

}  // namespace game
