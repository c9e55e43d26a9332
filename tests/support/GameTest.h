#pragma once

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "engine/audio/Audio.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "tests/support/Files.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Observe.h"
#include "tools/playtest/Sketch.h"

namespace game {

/// The real game without a window, with the player's hands of `Driver` and short ways to look at the outcome:
///
///     Play("goal Red 3; R R : R; : : : :");
///     Move(3, 0, 2, 0);
///     EXPECT_EQ(GoalLeft(MissionKind::Red), 0);
///
/// A fixture that needs other options, or a data folder (see `SavedGameTest`), passes them to the constructor.
class GameTest : public testing::Test, public Driver {
protected:
    explicit GameTest(const DriverOptions& options = {}) : Driver(options) {
        Audio::Current().clipStarted.Subscribe(engine().Root(),
                                               [this](const AudioClip& clip) { m_sounds.push_back(clip.Name()); });
    }

    /// Starts a stage drawn as in docs/sketches.md, up to its first move.
    void Play(std::string_view sketch, int number = 1) {
        StartStage(ParseSketch(sketch), number);
        m_sounds.clear();
    }

    /// A swap, and all that follows from it.
    void Move(int x1, int y1, int x2, int y2) {
        Swap(x1, y1, x2, y2);
        Settle();
    }

    static MatchManager& Match() { return *MatchManager::Instance(); }
    static GameData& Saved() { return *GameManager::Instance()->m_GameData; }
    static Board& Cell(int x, int y) { return *Match().GetBoard(x, y); }
    static int MovesLeft() { return Match().m_CSD->limit_Move; }
    static int GoalLeft(MissionKind kind) { return MissionManager::Instance()->GetMissionLeftCnt({}, kind); }

    /// In the notation of a sketch: "R", "bomb", "bear+G", or "_" for none.
    static std::string Piece(int x, int y) {
        const Item* item = Cell(x, y).m_item;
        return item ? SketchOfPiece(item->m_ItemType, item->m_Color) : "_";
    }

    /// The clips that have started since the last call, or since `Play`.
    std::vector<std::string> TakeSounds() { return std::exchange(m_sounds, {}); }

private:
    std::vector<std::string> m_sounds;
};

struct DataFolder {
    test::TempFolder folder;
};

/// A game that keeps its files, so that it can be restarted.
class SavedGameTest : protected DataFolder, public GameTest {
protected:
    SavedGameTest() : GameTest({.dataDir = folder.Path()}) {}
};

}  // namespace game
