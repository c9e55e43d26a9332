/*
 * Checks the path of a stage from text to board: parsing and formatting, the search for faults,
 * and loading from the archive or saving to a folder; the weight tables for random outcomes follow
 * at the end. BusyStage is the sound starting point, and most refusals are tested by spoiling one
 * thing in a fresh copy. Cells are numbered by row, nine to a row, so cell 10 is column 1, row 1,
 * both counted from 0. Loading reports a fault through the log and returns nothing, so the cases
 * read the log after each failure.
 */
#include "core/stage/DataManager.h"

#include <fmt/format.h>

#include "core/stage/ConveyerBeltInfo.h"
#include "core/stage/StageCheck.h"
#include "core/stage/StageJson.h"
#include "tests/core/DataTest.h"
#include "tests/support/BadStageFields.h"

namespace game {
namespace {

using DataManagerTest = test::DataTest;
using testing::HasSubstr;
using testing::Not;

/// A sound stage with one of each thing that spans cells or needs extra data.
Stage BusyStage() {
    Stage stage;
    stage.appearColor = {true, true, true, true};
    stage.colors.fill(ColorType::Rnd);
    // The background goes in first, so whatever `add` puts on a cell is listinfo[1] and also the
    // last layer. The cases of StageCheckTest rely on both when they edit or pop a layer.
    for (Pannels& cell : stage.panels) cell.listinfo.push_back({PanelType::Default_Full, -1});
    const auto add = [&](int cell, PanelData layer) { stage.panels[cell].listinfo.push_back(std::move(layer)); };
    // The four parts form a square at the right edge: cells 7 and 8 are columns 7 and 8 of row 0,
    // cells 16 and 17 lie right below them.
    add(7, {PanelType::Cake_A, 3});
    add(8, {PanelType::Cake_B, 3});
    add(16, {PanelType::Cake_C, 3});
    add(17, {PanelType::Cake_D, 3});
    // Shape 4 covers three columns and two rows. Each of its cells names the anchor 69, which is
    // column 6, row 7, so the piece ends exactly in the board's last corner.
    for (const int cell : {69, 70, 71, 78, 79, 80}) add(cell, {PanelType::Stele, 4, 69});
    add(30, {PanelType::Ring, 7});
    // The belt keeps its extra data as JSON text inside a string, which tests the escaping when
    // the stage itself is written as JSON.
    add(40, {PanelType::ConveyerBelt, -1, 0, ConveyerBeltInfo{ConveyerBeltType::End}.ToJson()});
    stage.focus = {0, 80};
    // Too large for 32 bits, so a score that is narrowed on its way through the file breaks the
    // comparison.
    stage.scoreStar3 = 1LL << 40;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 20}};
    return stage;
}

TEST(StageJsonTest, AFileIsStableAndHasALineForEachCellOrRow) {
    Stage stage = BusyStage();
    stage.isUseGravity = true;
    stage.CreateGravity();
    // Cell 9 opens the second row. Two directions there show that a cell's list can be longer than
    // one and still share a line with the other eight cells.
    stage.DropDirs[9] = {DROP_DIR::L, DROP_DIR::List};
    stage.KeySpawnLineY[2] = false;

    const std::string text = FormatStage(stage);
    EXPECT_TRUE(ParseStage(text) == stage);
    EXPECT_THAT(text, testing::StartsWith("{\n  \"DropDirs\": [\n"));
    EXPECT_THAT(text, testing::EndsWith("\"hintColorType\": \"None\"\n}\n"));
    // The raw string starts and ends with a line break, so it matches only if the row stands on a
    // line of its own.
    EXPECT_THAT(text, HasSubstr(R"(
    ["L", "List"], ["U"], ["U"], ["U"], ["U"], ["U"], ["U"], ["U"], ["U"],
)"));
    EXPECT_THAT(text, HasSubstr(R"(
    {"listinfo": [{"paneltype": "Default_Full", "defence": -1, "value": 0}]},
)"));
    EXPECT_THAT(text, HasSubstr(R"("{\"Type\":\"End\",\"Dir_In\":\"Left\",\"Dir_Out\":\"Left\",\"WaropIndex\":0}")"));

    // The stage still holds its directions and lines, but with gravity off they are left out of
    // the file.
    stage.isUseGravity = false;
    EXPECT_THAT(FormatStage(stage), Not(testing::AnyOf(HasSubstr("DropDirs"), HasSubstr("LineY"))));
}

// Parsing accepts a stage that is far from playable. The same text is refused in the archive case
// below, where the fault check asks for colours.
TEST(StageJsonTest, AbsentMembersKeepTheirDefaults) {
    Stage expected;
    expected.limit_Move = 12;
    EXPECT_TRUE(ParseStage(R"({"limit_Move": 12})") == expected);
}

TEST(StageCheckTest, NamesWhatIsWrong) {
    EXPECT_EQ(FindStageFault(BusyStage()), std::nullopt);

    const std::pair<void (*)(Stage&), const char*> kCases[] = {
        {[](Stage& s) { s.appearColor = {true}; }, "at least 2 colours"},
        {[](Stage& s) { s.isUseGravity = true; }, "DropDirs has 0 entries"},
        {[](Stage& s) {
             // One entry short of the 81 cells.
             s.isUseGravity = true;
             s.DropDirs.resize(80, {DROP_DIR::U});
         },
         "DropDirs has 80 entries"},
        {[](Stage& s) {
             // The number of entries is right this time, so the check gets as far as the direction
             // itself.
             s.isUseGravity = true;
             s.DropDirs.resize(81, {DROP_DIR{9}});
         },
         "DropDirs holds an unknown direction"},
        {[](Stage& s) { s.panels[0].listinfo.push_back({.defence = 1}); }, "0 is no kind of panel"},
        {[](Stage& s) { s.focus.push_back(81); }, "focus: 81 is no cell"},
        {[](Stage& s) { s.items[10] = ItemType::CondItem_Last; }, "cell 10 (column 1, row 1): 7 is no kind of piece"},
        {[](Stage& s) { s.JewelTreeItemColor[3] = ColorType{8}; }, "JewelTreeItem: 8 is no colour"},
        {[](Stage& s) { s.panels[0].listinfo.push_back({PanelType{5}}); }, "5 is no kind of panel"},
        {[](Stage& s) {
             // For a Cracker the defence field carries the colour, and 0 is not accepted as one.
             s.panels[0].listinfo.push_back({PanelType::Cracker, 0});
         },
         "Cracker's colour"},
        {[](Stage& s) { s.panels[30].listinfo[1].defence = 8; }, "Ring's colour"},
        {[](Stage& s) { s.panels[17].listinfo.pop_back(); }, "Cake_A lacks its Cake_D"},
        {[](Stage& s) { s.panels[9].listinfo.push_back({PanelType::Cake_B}); }, "Cake_B lacks its Cake_A"},
        {[](Stage& s) { s.panels[0].listinfo.push_back({PanelType::JewelTree_D}); }, "lacks its JewelTree_A"},
        {[](Stage& s) { s.panels[69].listinfo[1].defence = 6; }, "shape (defence) is 1 to 5"},
        {[](Stage& s) { s.panels[69].listinfo[1].value = -1; }, "anchor (value) -1 is no cell"},
        {[](Stage& s) { s.panels[80].listinfo.pop_back(); }, "lacks column 8, row 8"},
        {[](Stage& s) {
             // Cell 26 is column 8, row 2, the last column. Shape 1 also needs the cell to its
             // right, and column 9 does not exist.
             s.panels[26].listinfo.push_back({PanelType::Stele, 1, 26});
         },
         "lacks column 9, row 2"},
        {[](Stage& s) {
             // The anchor and shape are valid in themselves, but the piece at 69 covers columns 6
             // to 8 of rows 7 and 8, and cell 0 is not among them.
             s.panels[0].listinfo.push_back({PanelType::Stele, 4, 69});
         },
         "does not reach here"},
        {[](Stage& s) { s.panels[40].listinfo[1].addData.clear(); }, "belt's addData"},
    };
    // Every case gets a new BusyStage, so faults do not add up and the reason found belongs to the
    // one change made.
    for (const auto& [spoil, reason] : kCases) {
        Stage stage = BusyStage();
        spoil(stage);
        EXPECT_THAT(FindStageFault(stage).value_or("no fault"), HasSubstr(reason));
    }

    // Without gravity every cell is fed from above, whatever directions the record carries.
    Stage stage = BusyStage();
    // The same 80 entries are refused above when gravity is on.
    stage.DropDirs.resize(80, {DROP_DIR::L});
    EXPECT_EQ(FindStageFault(stage), std::nullopt);
}

TEST_F(DataManagerTest, LoadsASoundStageAndSaysWhyNotAnother) {
    EXPECT_FALSE(DataManager::LoadStage(1, 0)) << "there is no archive yet";
    // Erasing the first match takes the kind from the first layer of cell 0, which then reads as
    // 0. The searched text must match the formatter's output exactly; if it is not found, erase
    // throws.
    std::string nameless = FormatStage(BusyStage());
    const std::string kind = R"("paneltype": "Default_Full", )";
    nameless.erase(nameless.find(kind), kind.size());
    // The upper-case ending of the first entry shows that the case of a name does not matter.
    // There is no entry for stage 5.
    WriteArchive("Data/Stage/StageData", {{"1.TXT", FormatStage(BusyStage())},
                                          {"2.txt", ""},
                                          {"3.txt", R"({"items": ["Normal"]})"},
                                          {"4.txt", R"({"limit_Move": 12})"},
                                          {"6.txt", nameless}});
    EXPECT_TRUE(DataManager::LoadStage(1, 3) == BusyStage());
    EXPECT_FALSE(DataManager::LoadStage(2, 0));
    EXPECT_FALSE(DataManager::LoadStage(5, 0));
    // A missing archive, an empty entry and a missing entry all count as no stage and leave no
    // message. Only a stage that is there but unusable is logged, as the next checks show.
    EXPECT_EQ(log.Take(), "");

    EXPECT_FALSE(DataManager::LoadStage(3, 0));
    EXPECT_THAT(log.Take(), HasSubstr("3.txt: items: expected 81 entries, found 1"));
    EXPECT_FALSE(DataManager::LoadStage(4, 0));
    EXPECT_THAT(log.Take(), HasSubstr("4.txt: appearColor needs"));
    EXPECT_FALSE(DataManager::LoadStage(6, 0)) << "a layer that names no kind is no background tile";
    EXPECT_THAT(log.Take(), HasSubstr("6.txt: cell 0 (column 0, row 0): 0 is no kind of panel"));

    // With another password the stage that loaded before is refused, so it is read from the
    // archive again and not kept from the first call.
    Settings::Current().zipCode = "7800";
    EXPECT_FALSE(DataManager::LoadStage(1, 0));
    EXPECT_THAT(log.Take(), HasSubstr("1.txt: "));
}

// The moves and goals are the file's alone: no other check stands between them and the board.
TEST_F(DataManagerTest, RefusesAStageThatWouldEndBeforeItsFirstMove) {
    std::vector<engine::Archive::Entry> entries;
    for (const test::BadStageField& bad : test::kBadStageFields) {
        Stage stage = BusyStage();
        bad.spoil(stage);
        // The name uses the size before the entry is added, so numbering starts at 1. The table
        // must stay shorter than nine rows, since 9.txt is taken below.
        entries.push_back({fmt::format("{}.txt", entries.size() + 1), FormatStage(stage)});
    }
    Stage unfinished = BusyStage();  // As the editor leaves a new board: no moves and no goals yet.
    unfinished.missionInfo.clear();
    entries.push_back({"9.txt", FormatStage(unfinished)});
    WriteArchive("Data/Stage/StageData", entries);

    // The number goes up inside the log check, after LoadStage has used it, so the stage asked for
    // and the file name expected stay in step.
    for (int stage = 1; const test::BadStageField& bad : test::kBadStageFields) {
        EXPECT_FALSE(DataManager::LoadStage(stage, 0)) << bad.reason;
        EXPECT_THAT(log.Take(), HasSubstr(fmt::format("{}.txt: {}", stage++, bad.reason)));
    }
    EXPECT_TRUE(DataManager::LoadStage(9, 0) == unfinished);
}

TEST_F(DataManagerTest, ADamagedArchiveYieldsNoStageAndNoWeights) {
    folder.Write("resources/Data/Stage/StageData", "PK and then rubbish");
    EXPECT_FALSE(DataManager::LoadStage(1, 0));
    // A mystery table that cannot be read comes back as one without weights, while the tree data
    // comes back as no value at all and is logged. Callers have to handle the two differently.
    EXPECT_EQ(DataManager::LoadMysteryData(0).Total(MysterySettingType::Mystery_Basic, false), 0);
    EXPECT_FALSE(DataManager::LoadSTreeData(0));
    EXPECT_THAT(log.Take(), HasSubstr("S_TreeData.txt not exist"));
}

TEST_F(DataManagerTest, SavesIntoTheFolderOfTheDataSet) {
    DataManager::SetStageFolder(folder / "stages");
    // The last argument chooses the data set and with it the folder: 0 is A, 1 is B, 2 is C. The
    // test makes none of these folders itself.
    EXPECT_TRUE(DataManager::SaveStage(12, BusyStage(), 1));
    EXPECT_TRUE(DataManager::SaveMysteryData(MysteryData(), 0));
    EXPECT_TRUE(DataManager::SaveSTreeData(S_TreeData(), 0));
    EXPECT_EQ(folder.Read("stages/B/12.txt"), FormatStage(BusyStage()));
    // Default tables are written in full, with a row for each setting. Here at() also checks that
    // the tenth row exists, as it throws if there are fewer.
    EXPECT_EQ(ParseMysteryData(folder.Read("stages/A/Item/MysteryData.txt")).List_Prob.at(9).size(), 22u);
    EXPECT_EQ(ParseSTreeData(folder.Read("stages/A/Item/S_TreeData.txt")).List_Prob.at(4).size(), 15u);

    // A file with the folder's name makes the save fail without relying on access rights, which
    // would not stop every user.
    folder.Write("stages/C", "a file where the folder should be");
    EXPECT_FALSE(DataManager::SaveStage(12, BusyStage(), 2));
    EXPECT_THAT(log.Take(), HasSubstr("C/12.txt: cannot save"));
}

TEST(WeightTableTest, AMysteryOnABeltBringsNoPanel) {
    using enum MysteryItemType;
    constexpr auto kRow = MysterySettingType::Mystery_Basic;
    MysteryData table;
    // With a weight of 1 each, every roll stands for exactly one outcome, so going through all
    // rolls lists the whole choice.
    for (const auto outcome : {Bomb, Normal_Ice, IceCream, JellyBear, Normal_Lolly, Butterfly}) {
        table.List_Prob[0][static_cast<std::size_t>(outcome)] = 1;
    }
    // Has to come after the weights are set, as it works out both sums from them: 6 for
    // everything, and 3 once Normal_Ice, IceCream and Normal_Lolly are left out.
    table.InitTotal();
    EXPECT_EQ(table.total[0], 6);
    EXPECT_EQ(table.totalonlyItem[0], 3);

    const auto outcomes = [&](bool onlyItem) {
        std::vector<MysteryItemType> all;
        // Valid rolls run from 0 to one below the total, and the total must be asked for with the
        // same onlyItem as the pick.
        for (int roll = 0; roll < table.Total(kRow, onlyItem); ++roll) all.push_back(table.Pick(kRow, onlyItem, roll));
        return all;
    };
    EXPECT_THAT(outcomes(false), testing::ElementsAre(Bomb, Normal_Ice, IceCream, JellyBear, Normal_Lolly, Butterfly));
    EXPECT_THAT(outcomes(true), testing::ElementsAre(Bomb, JellyBear, Butterfly));
}

TEST(WeightTableTest, WhatTheFileLacksWeighsNothing) {
    // The negative weight counts as 0, so the first row totals 5 and rolls 0 to 4 all fall on its
    // third outcome. The second row is there but empty, the row for Hard is absent; both total 0.
    const S_TreeData trees = ParseSTreeData(R"({"List_Prob": [[0, -4, 5], []]})");
    EXPECT_THAT(trees.total, testing::ElementsAre(5, 0));
    EXPECT_EQ(trees.Pick(S_TreeSettingType::Basic, 4), S_TreeItemType::Line_Y);
    EXPECT_EQ(trees.Pick(S_TreeSettingType::Easy, 0), std::nullopt);
    EXPECT_EQ(trees.Total(S_TreeSettingType::Hard), 0);

    const MysteryData mysteries = ParseMysteryData(R"({"List_Prob": []})");
    // With no weights to choose from, a mystery still yields Normal, whereas the tree table above
    // yields no value.
    EXPECT_EQ(mysteries.Pick(MysterySettingType::Mystery_Bear, false, 0), MysteryItemType::Normal);
}

}  // namespace
}  // namespace game
