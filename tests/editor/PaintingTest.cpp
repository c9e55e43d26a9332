/*
 * Checks what painting, erasing and the wheel do to single cells, and what of that reaches the
 * saved file. Tests pick an entry from the palette, work on the board with clicks or strokes, and
 * read layers, pieces, belts or labels back as text. The selected entry decides what both mouse
 * buttons do, so the order of picks and strokes is part of each case.
 */
#include "editor/cells/DropEBoard.h"
#include "engine/storage/Json.h"
#include "engine/ui/Toggle.h"
#include "tests/editor/EditorTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EditorPaintingTest : public EditorTest {
protected:
    /// Such as "Start Left Right 10".
    static std::string Belt(int cell) {
        // The cell must hold a belt layer, since the result of Find is used unchecked. The last
        // number is the cell at which the belt began.
        const auto belt = ConveyerBeltInfo::FromJson(Record().panels[cell].Find(ConveyerBelt)->addData).value();
        return fmt::format("{} {} {} {}", EnumName(belt.Type), EnumName(belt.Dir_In), EnumName(belt.Dir_Out),
                           belt.WaropIndex);
    }
};

TEST_F(EditorPaintingTest, LayersAreSavedInSlotOrderAndGravityOnlyWhenUsed) {
    // The warp goes down before the floor, yet the floor must be listed first: the slot decides,
    // not the order of painting.
    Pick(Warp_In);
    Paint(40);
    Pick(Wafer_floor, 1);
    Paint(40);
    Wheel(40, -1, true);
    Wheel(40, 1, true);
    Wheel(40, 1, true);
    Wheel(40, 1);
    EXPECT_EQ(Layers(40, Save()), "Default_Full Wafer_floor:1 Warp_In=2");
    EXPECT_THAT(ReadFile(File()), testing::Not(testing::AnyOf(HasSubstr("DropDirs"), HasSubstr("SpawnLineY"))));

    // A painted side joins the U that the cell already had. Once it is erased every cell is fed
    // from above again, and the saved file names no sides at all.
    Pick(DROP_DIR::L);
    Paint(40);
    const Stage saved = Save();
    EXPECT_TRUE(saved.isUseGravity);
    EXPECT_THAT(saved.DropDirs.at(40), ElementsAre(DROP_DIR::U, DROP_DIR::L));

    Erase(40);
    EXPECT_THAT(Save().DropDirs, IsEmpty());

    // The sides that a stage without gravity names were never used, however many there are.
    for (const int cells : {80, 82}) {
        SCOPED_TRACE(cells);
        Stage stray = ParseSketch("R G B");
        stray.DropDirs.assign(cells, {DROP_DIR::L});
        std::string fileText = FormatStage(stray);
        // FormatStage leaves the sides out when gravity is unused, so they are put in by hand,
        // right after the opening brace.
        fileText.insert(1, fmt::format(R"("DropDirs": {},)", DumpJson(ToJson(stray.DropDirs))));
        Load(fileText);
        EXPECT_THAT(Label("notice"), HasSubstr("Loaded"));
        const auto fedFromAbove = [](const EBoard* cell) {
            return cell->Drop_EBoard->DropComps() == std::vector{DROP_DIR::U};
        };
        EXPECT_EQ(std::ranges::count_if(Editor().m_ListEBoard, fedFromAbove), MatchDefine::CellCount);
        EXPECT_FALSE(Save().isUseGravity);
        EXPECT_EQ(ReadFile(File()).find("DropDirs"), std::string::npos) << "saved without the sides";
    }
}

TEST_F(EditorPaintingTest, ACellKeepsOnlyWhatCanLieTogether) {
    // One click with an entry selected. An erase goes by more than the exact entry: in the second
    // case Lolly_Cage takes an Ice_Cage away, and in the fourth Bread_Block 1 removes a
    // Bread_Block 5.
    struct Dab {
        PanelType type;
        int defence = -1;
        bool erase = false;
    };
    const struct {
        std::vector<Dab> dabs;
        const char* layers;
        const char* piece;
    } cases[] = {
        {{{Ice_Cage, 2}, {Jam}}, "Default_Full Jam Ice_Cage:2", "bomb+R"},
        {{{Ice_Cage, 2}, {Lolly_Cage, 1, true}}, "Default_Full", "bomb+R"},
        {{{Jam}, {Bread_Block, 5}}, "Default_Full Jam Bread_Block:5", "_"},
        {{{Bread_Block, 5}, {Bread_Block, 1, true}}, "Default_Full", "."},
        {{{Jam}, {Fixed_Block}}, "Default_Full Fixed_Block", "_"},
        {{{Fixed_Block}, {Jam}}, "Default_Full Fixed_Block", "_"},
        {{{FoodArrive}, {ConveyerBelt}, {Creator_Key}}, "Default_Full Creator_Key", "_"},
        {{{Jam}, {Ice_Cage, 1}, {FoodArrive}, {Cake_D, 3}}, "Default_Full Jam Cake_D:3", "_"},
        {{{Jam}, {Creator_Empty}}, "Creator_Empty", "_"},
        {{{Jam}, {Default_Full, -1, true}}, "Default_Empty", "_"},
        {{{Default_Empty}, {Jam}}, "Default_Full Jam", "_"},
        {{{Default_Empty}, {Default_Empty, -1, true}}, "Default_Full", "."},
    };
    Pick(ItemType::Bomb, ColorType::RED);
    // Gives every cell of the top two rows a red bomb, along the first row and back along the
    // second. Case n works on cell n, so the twelve cases do not meet.
    Stroke({0, 8, 17, 9});
    for (int cell = 0; const auto& [dabs, layers, piece] : cases) {
        for (const Dab& dab : dabs) {
            Pick(dab.type, dab.defence);
            dab.erase ? Erase(cell) : Paint(cell);
        }
        EXPECT_EQ(Layers(cell), layers) << "case " << cell;
        // "bomb+R" says that the bomb stayed, "_" that the panel allows no piece, and "." that a
        // plain piece came in its stead. Bread_Block shows the last two: it drives the bomb out,
        // and erasing the block does not bring the bomb back.
        EXPECT_EQ(PieceAt(cell), piece) << "case " << cell;
        ++cell;
    }
}

TEST_F(EditorPaintingTest, DragsPaintAndErasePiecesAndTheCountsFollow) {
    Pick(Bread_Block, 1);
    Paint(2);
    Pick(ItemType::Donut, ColorType::None);
    // The stroke crosses five cells, but cell 2 has bread and takes no piece, so four donuts are
    // counted.
    Stroke({0, 4});
    // The button is up by now, so moving on to cell 5 must not paint a fifth donut.
    engine().input().MovePointer(At(5));
    Step();
    EXPECT_EQ(Label("TextInfo"), "Donut\n<color=yellow>4</color>\nBread_Block\n<color=yellow>1</color>\n");

    // Erasing turns a donut into a plain piece, while erasing with Ctrl leaves the cell with none.
    // Plain pieces do not appear in the counts, so only the bread is listed at the end.
    Stroke({0, 3}, Key::MouseRight);
    Hold(Key::LeftCtrl, true);
    Erase(4);
    Hold(Key::LeftCtrl, false);
    EXPECT_EQ(PieceAt(4), "_");
    Erase(4);  // Without Ctrl, a cell that has no piece gets a plain one.
    engine().input().MovePointer(At(6));
    Step();
    EXPECT_THAT((std::array{PieceAt(0), PieceAt(2), PieceAt(3), PieceAt(4)}), ElementsAre(".", "_", ".", "."));
    EXPECT_EQ(Label("TextInfo"), "Bread_Block\n<color=yellow>1</color>\n");

    Pick(CompManager::GetEtcComp(EtcType::Focus));
    // The stroke passes cells 20 and 21 twice. Passing a cell again must neither clear its focus
    // nor list it twice.
    Stroke({20, 22, 20});
    Erase(21);
    EXPECT_THAT(Save().focus, ElementsAre(20, 22));
}

TEST_F(EditorPaintingTest, LargePanelsNeverWrapAndStelesNeverOverlap) {
    Pick(Cake_A, 3);
    // Cell 8 ends the first row. The right half of the cake would continue at cell 9, in the next
    // row, and is left out; the lower left quarter still goes to cell 17.
    Paint(8);
    EXPECT_EQ(Layers(8), "Default_Full Cake_A:3");
    EXPECT_EQ(Layers(17), "Default_Full Cake_C:3");
    EXPECT_EQ(Layers(9), "Default_Full");
    // Cell 76 lies in the bottom row, so only the upper two quarters find room.
    Paint(76);
    EXPECT_EQ(Layers(77), "Default_Full Cake_B:3");

    Pick(PanelType::Stele, 4);
    // This stele is three cells wide and two high. From 25 it would run past the right edge, and
    // from 72 past the bottom. From 60 it fits, and from 49 it would need cell 60, which is
    // already covered.
    for (const int anchor : {25, 72, 60, 49}) Paint(anchor);
    std::vector<int> covered;
    for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
        if (!Record().panels[cell].Find(PanelType::Stele)) continue;
        covered.push_back(cell);
        // Every covered cell carries the anchor's number as its value.
        EXPECT_EQ(Layers(cell), "Default_Full Stele:4=60");
    }
    EXPECT_THAT(covered, ElementsAre(60, 61, 62, 69, 70, 71));
}

TEST_F(EditorPaintingTest, ADragLaysABeltAndTheWheelClosesItsLoop) {
    Pick(ConveyerBelt);
    // Drawn from right to left, so the belt enters each cell from the right and leaves to the
    // left. All three cells carry 44, where the stroke began.
    Stroke({44, 42});
    EXPECT_THAT((std::array{Belt(44), Belt(43), Belt(42)}),
                ElementsAre("Start Right Left 44", "Mid Right Left 44", "End Right Left 44"));

    // The erased end at cell 1 comes first in the grid, and must not be taken for the new belt's.
    Stroke({10, 1});
    Erase(1);
    // Runs round a square: right to 11, down to 20, left to 19. The wheel leaves the middle cell
    // 11 alone, and turns the exit of the end at 19 from Left to Top, towards cell 10.
    Stroke({10, 11, 20, 19});
    Wheel(11, 1);
    Wheel(19, 1);
    EXPECT_THAT((std::array{Belt(10), Belt(19)}), ElementsAre("Start Left Right 10", "End Right Top 10"));
    // Turns the entry of cell 10 to Bottom, where cell 19 now leads. With the loop closed there is
    // no start or end left, and all four cells become Mid.
    Wheel(10, -3);
    EXPECT_THAT((std::array{Belt(10), Belt(11), Belt(20), Belt(19)}),
                ElementsAre("Mid Bottom Right 10", "Mid Left Bottom 10", "Mid Top Left 10", "Mid Right Top 10"));
}

TEST_F(EditorPaintingTest, ArrowsShowOnlyWhileOneIsSelectedAndAChainStartKeepsASide) {
    const Node& overlay = Editor().GetEBoard(0)->Drop_EBoard->node();
    EXPECT_FALSE(overlay.IsActive());
    Pick(DROP_DIR::List);
    EXPECT_TRUE(overlay.IsActive());
    Stroke({0, 1}, Key::MouseRight);
    Stroke({0, 1});
    Pick(Jam);
    EXPECT_FALSE(overlay.IsActive());
    Pick(DROP_DIR::L);
    Paint(1);
    Pick(DROP_DIR::D);
    Paint(2);

    // A cell marked List keeps a single side, so L takes the place of U in cell 1. Cell 2 has no
    // such mark, and D joins the U that was there.
    const Stage saved = Save();
    EXPECT_THAT(saved.DropDirs.at(0), ElementsAre(DROP_DIR::U, DROP_DIR::List));
    EXPECT_THAT(saved.DropDirs.at(1), ElementsAre(DROP_DIR::L, DROP_DIR::List));
    EXPECT_THAT(saved.DropDirs.at(2), ElementsAre(DROP_DIR::D, DROP_DIR::U));
}

TEST_F(EditorPaintingTest, TogglesEditColumnsAndRowsApartAndSurviveATurn) {
    Press("KeyDropSpawn/3");
    // The select-all toggle starts off although every column of its group is on, and each press hands its state on.
    Press("AllCheckGroups/FOOD");
    Press("AllCheckGroups/FOOD");
    // The same toggles now edit rows instead of columns. The key and food presses came before the
    // switch and the mystery presses after it, so each shows up in one of the two lines only.
    Press("ToggleSwitch");
    EXPECT_EQ(Label("XroY"), "Y");
    Press("MysterytDropSpawn/0");
    // The turn comes between two presses on the row toggles. Both must end up in
    // MysterySpawnLineY, so the turn neither moves the spawn lines nor changes the side being
    // edited.
    Press("turn_board");
    Press("MysterytDropSpawn/8");
    Press("turn_arrows");

    const Stage saved = Save();
    EXPECT_EQ(saved.KeySpawnLine, (SpawnLine{0, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(saved.foodSpawnLine, SpawnLine{});
    EXPECT_EQ(saved.MysterySpawnLine, SpawnLine{});
    EXPECT_EQ(saved.MysterySpawnLineY, (SpawnLine{0, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(saved.KeySpawnLineY, Stage::kAllOpen);
}

TEST_F(EditorPaintingTest, APopUpOpensOnASingleRightClickAndItsChoiceStaysOnTheButton) {
    const auto& bread = Editor().node().Child<CompManager>("palette/bread");
    const auto& jam = Editor().node().Child<CompManager>("palette/jam");
    RightClick(ScreenPointOf(bread.node()));
    // The second click follows at once and counts as a double click, which must not close the
    // pop-up again.
    RightClick(ScreenPointOf(bread.node()));
    EXPECT_TRUE(bread.m_ShowExtention);
    RightClick(ScreenPointOf(jam.node()));
    EXPECT_FALSE(bread.m_ShowExtention || jam.m_ShowExtention);

    Pick(Bread_Block, 4);
    EXPECT_EQ(bread.ShowComp->node().Child<Text>("Text").GetText(), "Bread_Block");
    Press("palette/jam");
    EXPECT_TRUE(jam.m_Toggle->IsOn() && !bread.m_Toggle->IsOn());
    // Returning to the button selects the entry chosen last from its pop-up, not its first one.
    Press("palette/bread");
    EXPECT_EQ(Editor().SelectComp(), CompManager::GetPanelComp(Bread_Block, 4));

    // Pick asserts that the entry becomes the selected one, so this shows that every entry can be
    // reached by clicks.
    for (const Comp* entry : Editor().node().GetAllInChildren<Comp>()) Pick(entry);
}

}  // namespace
}  // namespace game
