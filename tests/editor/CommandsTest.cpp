/*
 * Drives the editor through its buttons and checks three places where a stage lives: the record in
 * memory, the file on disk and the game that starts from it. Most tests write a stage as a short
 * sketch, load it as file text, press commands, then compare formatted text or the layers of
 * single cells. Refusals are judged by two things together, the notice shown and the file or
 * record left as it was. The tests that play leave the editor's scene and come back to it, so
 * nodes and entries found earlier must be fetched again afterwards.
 */
#include "core/stage/StageCheck.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/editor/EditorTest.h"
#include "tests/support/BadStageFields.h"
#include "tests/support/CapturedLog.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/RandomSketch.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class EditorCommandsTest : public EditorTest {
protected:
    /// Writing every cell back is what shows that the palette holds all that the stage uses.
    void ExpectUnchangedByEditor(const std::string& fileText) {
        Load(fileText);
        EXPECT_THAT(Label("notice"), HasSubstr("Loaded"));
        // With the loaded file gone, the text read after the save can only have been written by
        // that save.
        fs::remove(File());
        Press("save");
        ASSERT_EQ(TryReadFile(File()), fileText);

        Stage before = Record();
        for (EBoard* cell : Editor().m_ListEBoard) cell->SaveCopyData();
        Stage after = Record();
        // Writing a cell back may list its sides in another order, so both copies are sorted cell
        // by cell before they are compared.
        for (Stage* stage : {&before, &after}) std::ranges::for_each(stage->DropDirs, std::ranges::sort);
        EXPECT_EQ(FormatStage(after), FormatStage(before));
    }

    // Follows a press of play that was accepted: it goes through the boot and the start button
    // until the stage has settled.
    void BeginPlaying() {
        Boot();
        Press("start");
        Settle();
    }

    // A refused play stays in this scene, which is how the tests tell a refusal from a start.
    bool IsInEditor() { return engine().SceneName() == "EditorMode"; }

    test::CapturedLog log;
};

TEST_F(EditorCommandsTest, LoadingAndSavingChangesNoShippedStage) {
    int stages = 0;
    for (const auto& file : fs::directory_iterator(test::SourceFolder() / DataManager::Path_Stage / "A")) {
        if (!file.is_regular_file()) continue;
        SCOPED_TRACE(file.path());
        ExpectUnchangedByEditor(ReadFile(file));
        ++stages;
    }
    // An empty or misplaced folder would otherwise pass without a single stage having been
    // checked.
    EXPECT_GT(stages, 0);
}

// The seed is fixed, so each run meets the same 25 sketches, and the trace prints the one that
// failed.
TEST_F(EditorCommandsTest, JumbledStagesSurviveSavingAndFourTurns) {
    Random random(7);
    for (int round = 0; round < 25; ++round) {
        const std::string sketch = RandomSketch(random);
        SCOPED_TRACE(sketch);
        // The gravity flag is narrowed before the stage is formatted, because the text must match
        // what the editor itself would write. The operator can clear the flag but never set it.
        Stage stage = ParseSketch(sketch);
        // Arrows that all point down are no gravity of their own, and are not saved.
        stage.isUseGravity &= std::ranges::count(stage.DropDirs, std::vector{DROP_DIR::U}) < MatchDefine::CellCount;
        ExpectUnchangedByEditor(FormatStage(stage));

        // Board and arrows have separate commands and are turned together, so that every stage in
        // between can be checked for faults. Four quarters bring each cell back to its place,
        // hence the comparison with the first stage.
        for (int turn = 0; turn < 4; ++turn) {
            Press("turn_board");
            Press("turn_arrows");
            EXPECT_EQ(FindStageFault(Record()), std::nullopt);
        }
        EXPECT_EQ(FormatStage(Save()), FormatStage(stage));
    }
}

// The cell at column c, row r moves to column 8 - r, row c. The focus at column 4, row 1 thus
// lands at column 7, row 4. A large piece gets a new anchor as well: the cake at column 2, row 0
// covers two columns and two rows, and its upper left corner is afterwards at column 7, row 2.
TEST_F(EditorCommandsTest, ATurnIsAQuarterClockwise) {
    Load(FormatStage(ParseSketch("stele2x3+R . cake . belt> belt>; . . . . focus; . .; gravity; >* v")));
    Press("turn_board");
    Press("turn_arrows");

    const Stage wanted = ParseSketch(
        "# # # # # # stele3x2 . R; # # # # # # . . .; # # # # # # # cake .; # # # # # # # . .;"
        "# # # # # # # focus beltv; # # # # # # # # beltv");
    for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
        EXPECT_EQ(Record().panels[cell], wanted.panels[cell]) << "cell " << cell << ": " << Layers(cell);
    }
    EXPECT_EQ(Record().items, wanted.items);
    EXPECT_EQ(Record().colors, wanted.colors);
    EXPECT_EQ(Record().focus, wanted.focus);
    // A direction names the side a cell is fed from. The arrow pointing right in cell 0 turns to
    // point down, which is fed from above (U), and moves to cell 8; its List mark goes with it.
    // The down arrow of cell 1 comes to cell 17, fed from the right.
    EXPECT_EQ(Record().DropDirs[8], (std::vector{DROP_DIR::U, DROP_DIR::List}));
    EXPECT_EQ(Record().DropDirs[17], std::vector{DROP_DIR::R});
}

TEST_F(EditorCommandsTest, TheFileComesBeforeTheArchiveAndNewReplacesIt) {
    // This has to be a copy, since Record() refers to the live stage that the next commands
    // change.
    const Stage blank = Record();
    EXPECT_EQ(Layers(80), "Default_Full");
    EXPECT_FALSE(fs::exists(File()));

    // The second argument picks the folder, 1 for B as 0 is for A. Before a file exists there, the
    // stage has the missionInfo that LoadStage(1, 0) gives; once `new` has written B/1.txt,
    // opening it again shows the blank stage.
    OpenEditor(1, 1);
    EXPECT_EQ(Record().missionInfo, DataManager::LoadStage(1, 0)->missionInfo);
    Press("new");
    EXPECT_EQ(Record(), blank);
    EXPECT_TRUE(fs::exists(File().parent_path().parent_path() / "B/1.txt"));
    OpenEditor(1, 1);
    EXPECT_EQ(Record(), blank);
}

TEST_F(EditorCommandsTest, RandomLaysWholeBlocksAndWritesNothing) {
    std::set<std::string> boards;
    for (int round = 0; round < 20; ++round) {
        Press("random");
        boards.insert(FormatStage(Record()));
        const auto hasFloor = [](int cell) { return Layers(cell) == "Default_Full"; };
        for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
            EXPECT_EQ(PieceAt(cell), hasFloor(cell) ? "." : "_");
            // The column tests keep the search within one row: cells 8 and 9 have adjacent numbers
            // but are no neighbours.
            const bool hasNeighbour = (cell % 9 > 0 && hasFloor(cell - 1)) || (cell % 9 < 8 && hasFloor(cell + 1));
            EXPECT_TRUE(!hasFloor(cell) || hasNeighbour) << "cell " << cell;
        }
        EXPECT_GE(std::ranges::count(Record().items, ItemType::Normal), 2);
    }
    // A few repeats among the 20 boards are tolerated, but not a command that keeps giving the
    // same one.
    EXPECT_GT(boards.size(), 15u);
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(EditorCommandsTest, ARefusalGivesItsReasonAndKeepsThePaintedStage) {
    // Painting lays the four quarters on cells 0, 1, 9 and 10. Erasing cell 10 takes only Cake_D
    // away, which leaves Cake_A incomplete.
    Pick(Cake_A, 3);
    Paint(0);
    Erase(10);
    Press("play");
    EXPECT_THAT(Label("notice"), HasSubstr("cell 0 (column 0, row 0): Cake_A lacks its Cake_D"));
    EXPECT_FALSE(fs::exists(File()));

    // Painting the anchor again completes the cake, so the next refusal can only come from the
    // arrows. Cell 40 is now fed from cell 49 below it, which is itself fed from above, so the two
    // feed each other.
    Paint(0);
    Pick(DROP_DIR::D);
    Paint(40);
    Press("play");
    ASSERT_TRUE(IsInEditor());
    EXPECT_THAT(Label("notice"), HasSubstr("the arrows at column 4, row 4 lead in a circle"));

    // The stage is sound again without the arrow. A plain file then takes the folder's path, so
    // that every write beneath it fails, and even `new` must keep the painted cake.
    Erase(40);
    fs::remove_all(File().parent_path());
    ReplaceFile(File().parent_path(), "a file where the folder should be");
    for (const char* command : {"save", "play", "new"}) {
        Press(command);
        ASSERT_TRUE(IsInEditor());
        EXPECT_THAT(Label("notice"), HasSubstr("cannot be written")) << command;
        EXPECT_EQ(Layers(10), "Default_Full Cake_D:3") << command;
    }
}

// The editor has no control for moves or goals: they are mended in the file, which is left as it was.
TEST_F(EditorCommandsTest, MovesOrGoalsThatWouldEndTheStageAtOnceAreNeitherSavedNorPlayed) {
    const Stage sound = ParseSketch("goal Red 3; R R : R; : : : :");
    for (const test::BadStageField& bad : test::kBadStageFields) {
        // Each fault is put into a fresh copy of the sound stage, so faults never add up. First
        // the fault is in the file, which neither command may overwrite.
        Stage stage = sound;
        bad.spoil(stage);
        const std::string fileText = FormatStage(stage);
        Load(fileText);
        EXPECT_THAT(Label("notice"), HasSubstr(fmt::format("cannot be read: {}", bad.reason)));
        for (const char* command : {"save", "play"}) {
            Press(command);
            ASSERT_TRUE(IsInEditor()) << bad.reason;
        }
        EXPECT_EQ(ReadFile(File()), fileText) << bad.reason;

        // Now the file is sound and the fault is put straight into the record, past the reader's
        // check. The save must stop before it writes, so the file still parses to the sound stage.
        Load(FormatStage(sound));
        bad.spoil(*Editor().CSD);
        Press("play");
        ASSERT_TRUE(IsInEditor()) << bad.reason;
        EXPECT_THAT(Label("notice"), HasSubstr(fmt::format("Not saved: {}.", bad.reason)));
        EXPECT_EQ(ParseStage(ReadFile(File())), sound) << bad.reason;
    }
}

TEST_F(EditorCommandsTest, AFileThatTheEditorCannotShowIsNotSilentlySavedOver) {
    const std::string slip = R"({"limit_Move": 20,,})";
    ReplaceFile(File(), slip);
    OpenEditor(kStage);
    EXPECT_THAT(Label("notice"), HasSubstr("A/999.txt cannot be read"));
    Press("play");
    EXPECT_EQ(ReadFile(File()), slip);

    // This file can be read, but cell 1 holds a layer that painting would lose. The notice names
    // the cell, and a save without painting keeps the layer.
    Load(FormatStage(ParseSketch(". bread9 .")));
    EXPECT_THAT(Label("notice"), HasSubstr("lose it when painted on: 1."));
    EXPECT_EQ(Layers(1, Save()), "Default_Full Bread_Block:9");
}

TEST_F(EditorCommandsTest, PlayStartsWhatWasPaintedAndEveryWayOutLeadsBack) {
    const glm::ivec2 desk = engine().ScreenSize();
    EXPECT_GT(desk.x, desk.y);
    OpenEditor(1);
    Press("new");
    Pick(ItemType::Donut, ColorType::None);
    Paint(80);
    // The list is static and outlives the scene, so entries left behind by an earlier visit would
    // show as a growing size.
    const std::size_t entries = CompManager::m_ListPanelComp->size();

    // Press and release both fall within one frame. The same key starts play in the editor and
    // leads back from the game.
    const auto keypadEnter = [this] {
        Hold(Key::KeypadEnter, true);
        Hold(Key::KeypadEnter, false);
        Step();
    };
    const auto quit = [this] {
        Back();
        Settle();
        Press("quit");
    };
    for (const Action& wayOut : std::vector<Action>{keypadEnter, [this] { Press("editor"); }, quit}) {
        keypadEnter();
        BeginPlaying();
        // The editor's screen is wide and the game's is the same one upright, so width and height
        // change places and must change back on return.
        EXPECT_EQ(engine().ScreenSize(), glm::ivec2(desk.y, desk.x));
        EXPECT_EQ(Piece(8, 8), "donut");
        EXPECT_TRUE(IsBoardWaiting());
        EXPECT_FALSE(TutorialManager::Instance()->isTutorial);

        wayOut();
        WaitUntil([this] { return IsInEditor(); }, "the return to the editor");
        EXPECT_EQ(engine().ScreenSize(), desk);
        EXPECT_EQ(PieceAt(80), "donut");
        EXPECT_EQ(Record().limit_Move, 0);
        EXPECT_EQ(CompManager::m_ListPanelComp->size(), entries);
        // A later round begins in the editor that has been through this, so its key press shows
        // that the editor still responds.
        SetInBackground(true);
        SetInBackground(false);
        Wait(2);
    }
    engine().NotifyQuit();
}

TEST_F(EditorCommandsTest, AnOrdinaryGameOffersNoWayToTheEditor) {
    Restart();
    StartStage(1);
    EXPECT_THAT(PressableButtons(), testing::Not(testing::Contains("editor")));
}

TEST_F(EditorCommandsTest, WhateverIsScribbledIsRefusedOrPlays) {
    Random random(3);
    int played = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Two moves against a goal of 99 keep each game short.
        Stage start = ParseSketch("moves 2; goal Red 99");
        Press("new");
        // Only the StageLayout part is assigned, so the blank board comes in while the moves and
        // the goal of the sketch stay.
        static_cast<StageLayout&>(start) = Record();
        Load(FormatStage(start));

        // Gathered anew in each round, because a round that played has left the editor's scene
        // since the last list was made.
        std::vector<Comp*> entries = Editor().node().GetAllInChildren<Comp>();
        // Of the twelve brushes three are belts, three are arrows and six are drawn from all
        // entries. Range leaves out its upper bound, as cells 0 to 80 require, so four strokes in
        // five paint and one erases.
        for (int brush = 0; brush < 12; ++brush) {
            Editor().SetSelectComp(brush % 4 == 0   ? CompManager::GetPanelComp(ConveyerBelt, -1)
                                   : brush % 4 == 1 ? random.Pick(*CompManager::m_ListDropComp)
                                                    : random.Pick(entries));
            Stroke({random.Range(0, 81), random.Range(0, 81)}, random.Range(0, 5) ? Key::MouseLeft : Key::MouseRight);
            Wheel(random.Range(0, 81), 1);
        }
        Press("play");
        if (IsInEditor()) {
            EXPECT_THAT(Label("notice"), testing::AnyOf(HasSubstr("Not saved: cell"), HasSubstr("in a circle")));
            continue;
        }
        BeginPlaying();
        Bot(*this).PlayStage();
        Press("editor");
        ++played;
    }
    // Without a minimum, an editor that refused everything would pass.
    EXPECT_GE(played, 4);
}

}  // namespace
}  // namespace game
