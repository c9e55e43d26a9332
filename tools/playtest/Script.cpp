/*
 * Plays a script against the running game, one line at a time. `RunScript` hands each line to an
 * `Interpreter`, which looks its first word up in a table of commands; the command takes its own
 * words from the line and calls the `Driver`. Commands that need a board, a playable stage or a
 * started game check that first or right afterwards, so that a step without effect ends the script
 * with a reason instead of passing unnoticed. The driver is shared by all lines, so each command
 * acts on the state the earlier ones left.
 */
#include "tools/playtest/Script.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/PlayerAssetManager.h"
#include "core/stage/StageCheck.h"
#include "core/stage/StageJson.h"
#include "engine/resources/Files.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/windows/WindowManager.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Observe.h"
#include "tools/playtest/Photographer.h"
#include "tools/playtest/Sketch.h"
#include "tools/playtest/Words.h"

namespace game {
namespace {

/// A stage record or, if it is not JSON, a sketch.
Stage ReadStageFile(const std::string& path) {
    const std::string text = ReadFile(path);
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    // A record is told from a sketch by its first character that is not blank, which must be an
    // opening brace. Blank text goes to `ParseSketch` too.
    if (start == std::string::npos || text[start] != '{') return ParseSketch(text);
    Stage stage = ParseStage(text);
    // `ParseSketch` makes this check itself, so only the record needs it here.
    if (const auto fault = FindStageFault(stage)) throw std::runtime_error(*fault);
    return stage;
}

template <class Manager>
Manager& Started() {
    // The window manager stands for the whole game: while it is absent, no other manager is
    // dereferenced.
    if (!WindowManager::Instance()) throw std::runtime_error("the game has not started; begin with \"boot\"");
    return *Manager::Instance();
}

/// What the game says on its topmost window, after a colon; nothing when it says nothing.
std::string Shown() {
    const std::string words = ShownWords();
    return words.empty() ? "" : fmt::format(": \"{}\"", words);
}

// Gives `RequirePlayable` the middle of its message. A fail type without a case of its own leaves
// the switch and gets the general phrase.
std::string_view LossBeforeAnyMove(FailType fail) {
    switch (fail) {
        case FailType::Limit_Move: return "it has no moves";
        case FailType::TimeBombOver: return "a time bomb ran out";
        case FailType::ShufflingOver: return "no move can be made on its board";
        case FailType::None: break;
    }
    return "it was lost";
}

/// A stage that the game ends as lost before the first move is one that it refuses to play.
void RequirePlayable() {
    // Has to run after the stage was started, as it reads the match state which that start left
    // behind.
    if (MatchManager::Instance()->m_MatchState != MatchState::GameFail) return;
    throw std::runtime_error(fmt::format("the game ended the stage before its first move, as {}{}",
                                         LossBeforeAnyMove(MissionManager::Instance()->m_FailType), Shown()));
}

/// A touch on the board reaches it only while no window lies over it.
void RequireUncoveredBoard() {
    if (!IsOnBoardScreen()) throw std::runtime_error("there is no board on the screen; " + StateLine(false));
    const std::vector<std::string> windows = OpenWindowNames();
    if (!windows.empty())
        throw std::runtime_error(fmt::format("the board is covered by {}{}", fmt::join(windows, ", "), Shown()));
}

class Interpreter {
public:
    Interpreter(Driver& driver, std::ostream& out) : m_driver(driver), m_out(out) {}

    // Works on its own copy of the words, which the command uses up. Words left over are found
    // only after the command has run: "state long" still prints the state and then throws.
    void Run(Words line) {
        if (line.AtEnd() || line.Peek().starts_with('#')) return;
        const auto command = m_commands.find(line.Next());
        if (command == m_commands.end()) throw std::runtime_error("there is no such command");
        command->second(line);
        if (!line.AtEnd()) throw std::runtime_error("there are too many words");
    }

private:
    struct Cell {
        int x, y;
    };

    // Braces fix the order of evaluation from left to right, so x is read before y. Plain call
    // arguments would not promise that.
    static Cell ReadCell(Words& line) { return {line.Number<int>(), line.Number<int>()}; }

    /// Time does not go back, and a negative count would do nothing at all.
    static float ReadSeconds(Words& line) {
        const float seconds = line.Number<float>();
        // The test for finite numbers is needed beside the comparison, because NaN < 0 is false.
        if (!std::isfinite(seconds) || seconds < 0) throw std::runtime_error("a time is a number of seconds from 0");
        return seconds;
    }

    static int ReadCount(Words& line) {
        const int count = line.Number<int>();
        if (count < 0) throw std::runtime_error("a count cannot be negative");
        return count;
    }

    void Swap(Words& line) {
        const Cell from = ReadCell(line), to = ReadCell(line);
        // Comes after the cells are read, so a misspelt line is reported as such even when a
        // window covers the board.
        RequireUncoveredBoard();
        m_driver.Swap(from.x, from.y, to.x, to.y);
    }

    void Tap(Words& line) {
        const Cell cell = ReadCell(line);
        RequireUncoveredBoard();
        m_driver.Tap(cell.x, cell.y);
    }

    void Booster(Words& line) {
        std::string name = line.Next();
        // Enumerators begin with a capital, so "hammer" becomes "Hammer" before it is looked up.
        // The cast to unsigned char is needed because `toupper` is undefined for negative values.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        const CashItem booster = Words(name).Named<CashItem>();
        // The word "none" would name an enumerator too, so it is refused here.
        if (booster == CashItem::None) throw std::runtime_error("the boosters are hammer, bomb and lightning");
        const Cell cell = ReadCell(line);
        RequireUncoveredBoard();
        const int slot = static_cast<int>(booster);
        const UI_ThreeMatch& display = *UI_ThreeMatch::Instance();
        // Taken before the attempt, since a rise of this count is the proof that the booster was
        // spent.
        const int usedBefore = display.m_cashUseCnt[slot];
        m_driver.UseBooster(booster, cell.x, cell.y);
        if (display.m_cashUseCnt[slot] > usedBefore) return;
        // Tells the two failures apart: if the slot is not selected, the button refused; if it
        // still is, the button worked and the cell refused.
        if (display.SelectCashItem != slot)
            throw std::runtime_error(fmt::format("its button did not take the booster up{}", Shown()));
        throw std::runtime_error(fmt::format("the cell {} {} did not take the booster", cell.x, cell.y));
    }

    // Shared by the commands that begin a stage. `start` runs at once, so the lambdas may hold the
    // line by reference.
    void StartStage(const std::function<void()>& start) {
        start();
        RequirePlayable();
    }

    void PlayStage() {
        m_driver.Settle();
        // The match state is consulted only on the board screen; elsewhere the bot is called
        // without this check.
        if (IsOnBoardScreen() && MatchManager::Instance()->m_MatchState != MatchState::Playing)
            throw std::runtime_error("no stage is in play; " + StateLine(false));
        Bot(m_driver).PlayStage();
    }

    static void Open(Words& line) {
        const WindowIds window = line.Named<WindowIds>();
        if (!Started<WindowManager>().Open(window))
            throw std::runtime_error(fmt::format("the game did not open {}", EnumName(window)));
    }

    /// Scripts count pixels from the top left, as pictures do.
    Vec2 ReadPixel(Words& line) {
        const Vec2 pixel{line.Number<float>(), line.Number<float>()};
        // Turns the vertical axis over for the engine: on a screen 1280 high, a script's y of 100
        // becomes 1180.
        return {pixel.x, static_cast<float>(m_driver.engine().ScreenSize().y) - pixel.y};
    }

    void Drag(Words& line) {
        // The start is read in a statement of its own, because the order in which two call
        // arguments are evaluated is not fixed.
        const Vec2 from = ReadPixel(line);
        m_driver.Drag(from, ReadPixel(line));
    }

    static void Refill(Words& line) {
        std::vector<ColorType> colors;
        while (!line.AtEnd()) {
            const ColorType color = colors.emplace_back(line.Named<ColorType>());
            if (color == ColorType::None) throw std::runtime_error("a piece needs a colour");
        }
        Driver::Refill(colors);
    }

    void Sketch(Words& line) {
        // Puts the line together again from its words. The statements stay apart through their
        // semicolons, which `ParseSketch` splits at.
        std::string text;
        while (!line.AtEnd()) text += line.Next() + ' ';
        StartStage([&] { m_driver.StartStage(ParseSketch(text)); });
    }

    Bitmap Picture() {
        // Made at the first picture and kept for later ones, so a script without pictures sets up
        // no offscreen renderer.
        if (!m_photographer) m_photographer.emplace();
        return m_photographer->Take();
    }

    void Strip(Words& line) {
        constexpr int kColumns = 6, kShrink = 2, kMostFrames = 120;
        const std::string file = line.Next();
        // The lower bound keeps the division below from dividing by zero and gives `ContactSheet`
        // the picture it needs.
        const int count = std::clamp(line.Number<int>(), 1, kMostFrames);
        const float gap = ReadSeconds(line) / static_cast<float>(count);
        std::vector<Bitmap> frames;
        for (int i = 0; i < count; ++i) {
            // Waits before each picture, so none shows the starting moment and the last falls at
            // the end of the span. "strip a.png 12 3" takes one every 0.25 seconds, from 0.25 to
            // 3, in two rows of six.
            m_driver.Wait(gap);
            frames.push_back(Picture());
        }
        SavePng(Photographer::ContactSheet(frames, kColumns, kShrink), file);
    }

    Driver& m_driver;
    std::ostream& m_out;
    std::optional<Photographer> m_photographer;

    // The lambdas hold `this`, so a copied or moved `Interpreter` would have commands that act on
    // the old one.
    const std::map<std::string, std::function<void(Words&)>> m_commands{
        {"boot", [this](Words&) { m_driver.Boot(); }},
        {"stage", [this](Words& line) { StartStage([&] { m_driver.StartStage(line.Number<int>()); }); }},
        {"tutorial", [this](Words& line) { StartStage([&] { m_driver.StartStage(line.Number<int>(), true); }); }},
        {"stage-file", [this](Words& line) { StartStage([&] { m_driver.StartStage(ReadStageFile(line.Next())); }); }},
        {"sketch", [this](Words& line) { Sketch(line); }},
        {"map", [this](Words& line) { m_driver.OpenMap(ReadCount(line)); }},
        {"editor", [this](Words& line) { m_driver.OpenEditor(line.Number<int>()); }},
        {"open", Open},
        {"coins", [](Words& line) { Started<PlayerAssetManager>().AddCoin(line.Number<int>()); }},
        {"restart", [this](Words&) { m_driver.Restart(); }},
        {"swap", [this](Words& line) { Swap(line); }},
        {"tap", [this](Words& line) { Tap(line); }},
        {"booster", [this](Words& line) { Booster(line); }},
        {"press", [this](Words& line) { m_driver.Press(line.Next()); }},
        {"click", [this](Words& line) { m_driver.Click(ReadPixel(line)); }},
        {"drag", [this](Words& line) { Drag(line); }},
        {"back", [this](Words&) { m_driver.Back(); }},
        {"background", [this](Words&) { m_driver.SetInBackground(true); }},
        {"foreground", [this](Words&) { m_driver.SetInBackground(false); }},
        {"refill", Refill},
        {"bot", [this](Words&) { PlayStage(); }},
        {"wait", [this](Words& line) { m_driver.Wait(ReadSeconds(line)); }},
        {"settle", [this](Words&) { m_driver.Settle(); }},
        {"shot", [this](Words& line) { SavePng(Picture(), line.Next()); }},
        {"strip", [this](Words& line) { Strip(line); }},
        {"state", [this](Words& line) { m_out << StateLine(!line.Skip("short")) << '\n'; }},
    };
};

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
    Interpreter interpreter(driver, out);
    int number = 1;
    // Blank lines and remarks are counted too, so the number in a message agrees with the script's
    // own lines.
    for (std::string line; std::getline(script, line); ++number) {
        try {
            interpreter.Run(Words(line));
        } catch (const std::exception& error) {
            // The seed goes into the message along with the line, since a failure may depend on
            // the random choices of that run.
            throw std::runtime_error(
                fmt::format("seed {}, line {}, \"{}\": {}", driver.options().seed, number, line, error.what()));
        }
    }
}

}  // namespace game
