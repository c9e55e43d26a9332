/*
 * Reads the .txt stage files of one shipped folder and looks for data mistakes that would spoil
 * play. Traps gathers a set of short messages about one parsed stage, using small predicates over
 * its cells, pieces and spawn lines. One test starts from a stage without traps, spoils it in one
 * way at a time and expects just the matching message, which shows that the detector itself works.
 * The other runs the same detector over the shipped files and expects no message.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/stage/DataManager.h"
#include "core/stage/StageJson.h"
#include "engine/resources/Files.h"
#include "tests/support/Files.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The kinds are alternatives: a single cell that holds any one of them is enough, and an empty
// list gives false.
bool HasPanel(const Stage& stage, std::initializer_list<PanelType> kinds) {
    return std::ranges::any_of(stage.panels, [&](const Pannels& cell) {
        return std::ranges::any_of(kinds, [&](PanelType kind) { return cell.Find(kind) != nullptr; });
    });
}

bool HasPiece(const Stage& stage, ItemType kind) {
    return std::ranges::find(stage.items, kind) != stage.items.end();
}

bool AnyOpen(const SpawnLine& line) {
    return std::ranges::find(line, true) != line.end();
}

/// What is on the board for a goal that the goal keeper counts from the starting board.
std::optional<PanelType> CountedPanel(MissionKind kind) {
    using enum PanelType;
    // Kinds that fall to the default have no panel to look for. TimeBomb is counted from the board
    // too, but as a piece, so Traps tests it separately with HasPiece.
    switch (kind) {
        case MissionKind::Bread: return Bread_Block;
        case MissionKind::LollyCage: return Lolly_Cage;
        case MissionKind::IceCage: return Ice_Cage;
        case MissionKind::Cracker: return Cracker;
        case MissionKind::Bottle: return Bottle_Cage;
        case MissionKind::S_Tree: return S_Tree;
        case MissionKind::Wafer: return Wafer_floor;
        case MissionKind::IceCream: return IceCream_Block;
        case MissionKind::Jam: return Jam;
        default: return std::nullopt;
    }
}

bool FlagOf(const Stage& stage, MissionType family) {
    switch (family) {
        case MissionType::OrderN: return stage.isOrderNMission;
        case MissionType::OrderS: return stage.isOrderSMission;
        case MissionType::Wafer: return stage.isWaferMission;
        case MissionType::Food: return stage.isFoodMission;
        case MissionType::Bear: return stage.isBearMission;
        case MissionType::IceCream: return stage.isIceCreamMission;
        case MissionType::Jam: return stage.isJamMission;
        // Steles have no flag among the stage's switches, so a stele goal counts as switched on.
        case MissionType::Stele: return true;
    }
    // A type outside the cases above counts as switched off, so Traps reports a goal that carries
    // such a value.
    return false;
}

/// The mistakes in a stage's data that the game takes without complaint and that leave the stage unplayable, unwinnable
/// or won at once.
std::set<std::string> Traps(const Stage& stage) {
    using enum PanelType;
    // A set keeps one copy of each message, so a mistake repeated in many cells is reported once.
    std::set<std::string> traps;
    if (std::ranges::count(stage.appearColor, true) < 4) traps.insert("fewer than four colours");
    // Both ends are allowed: 10 and 45 pass, 9 and 46 do not.
    if (stage.limit_Move < 10 || stage.limit_Move > 45) traps.insert("moves outside 10 to 45");
    if (!AnyOpen(stage.defaultSpawnLine)) traps.insert("no column feeds plain pieces");

    for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
        const Pannels& layers = stage.panels[cell];
        // One of these three layers is enough. Cells are checked one by one, so a single bare cell
        // is reported even if the rest of the board is sound.
        if (!layers.Find(Default_Full) && !layers.Find(Default_Empty) && !layers.Find(Creator_Empty))
            traps.insert("a cell has no floor, hole or source");
        if (stage.items[cell] == ItemType::Normal && stage.colors[cell] == ColorType::None)
            traps.insert("a plain piece has no colour");
        if (layers.Find(ConveyerBelt) && (layers.Find(Lolly_Cage) || layers.Find(Ice_Cage) || layers.Find(Bottle_Cage)))
            traps.insert("a cage lies on a belt");
        for (const PanelData& layer : layers.listinfo) {
            // These range tests need the four cake kinds to stay next to each other in PanelType,
            // with Cake_A first and Cake_D last. The same holds for the jewel trees below.
            const bool cake = layer.paneltype >= Cake_A && layer.paneltype <= Cake_D;
            const bool tree = layer.paneltype >= JewelTree_A && layer.paneltype <= JewelTree_D;
            // A cake must have exactly 3 hit points, while a tree needs only some: a cake with 2
            // is reported, a tree with 2 is not.
            if ((cake && layer.defence != 3) || (tree && layer.defence <= 0))
                traps.insert("a cake or jewel tree has the wrong hit points");
        }
    }

    const bool steles = HasPanel(stage, {Stele});
    const bool steleGoal =
        std::ranges::any_of(stage.missionInfo, [](const MissionInfo& goal) { return goal.type == MissionType::Stele; });
    // Steles on the board without a listed stele goal take up one goal more, the bool adding 1.
    // Four listed goals and a stele panel make 5 and are reported; if one of the four is the stele
    // goal, the sum stays 4.
    if (stage.missionInfo.size() + (steles && !steleGoal) > 4) traps.insert("more than four goals");
    for (const MissionInfo& goal : stage.missionInfo) {
        if (!FlagOf(stage, goal.type)) traps.insert("a goal's family is not switched on");
        const std::optional<PanelType> counted = CountedPanel(goal.kind);
        // Only presence is tested. The amount that the goal asks for is not compared with the
        // number of panels on the board.
        if ((counted && !HasPanel(stage, {*counted})) ||
            (goal.kind == MissionKind::TimeBomb && !HasPiece(stage, ItemType::TimeBomb)))
            traps.insert("a goal counted from the board finds nothing there");
    }

    const auto wants = [&](MissionType family) {
        return std::ranges::any_of(stage.missionInfo, [&](const MissionInfo& goal) { return goal.type == family; });
    };
    if (wants(MissionType::Food)) {
        // Food may come from an open column or from a creator panel; either will do.
        const bool fed = AnyOpen(stage.foodSpawnLine) ||
                         HasPanel(stage, {Creator_Food, Creator_Food_Sprial, Creator_Food_TimeBomb, Creator_Key_Food});
        if (stage.food_MaxExist <= 0 || stage.food_SpawnCnt <= 0 || !fed || !HasPanel(stage, {FoodArrive}))
            traps.insert("food cannot come or go");
    }
    const bool bears = HasPanel(stage, {JellyBearStart}) || HasPiece(stage, ItemType::JellyBear);
    // Bears on the board or a bear goal bring this check into force, and then start marks, a
    // positive maximum and the goal are all required. A JellyBear piece on its own is therefore
    // reported.
    if ((bears || wants(MissionType::Bear)) &&
        (!HasPanel(stage, {JellyBearStart}) || stage.Bear_MaxExist <= 0 || !wants(MissionType::Bear)))
        traps.insert("bears lack start marks, a number or a goal");
    const bool keys = AnyOpen(stage.KeySpawnLine) || HasPiece(stage, ItemType::Key) ||
                      HasPanel(stage, {Creator_Key, Creator_Key_Food, Creator_Key_TimeBomb});
    if (HasPanel(stage, {Bottle_Cage}) && !keys) traps.insert("bottles without keys");
    return traps;
}

// The baseline for the cases below. It must satisfy each rule in Traps, so a new rule there may
// need a matching value here.
Stage PlayableStage() {
    using enum PanelType;
    Stage stage;
    stage.appearColor = {true, true, true, true, true};
    stage.defaultSpawnLine.fill(true);
    // With a colour in each cell, the rule about colourless plain pieces holds whichever cells
    // hold plain pieces.
    stage.colors.fill(ColorType::Rnd);
    for (Pannels& cell : stage.panels) cell.listinfo.push_back({Default_Full, -1});
    stage.limit_Move = 20;
    // This flag has to match the family of the goal in the next statement, or the baseline would
    // itself be reported.
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 20}};
    return stage;
}

TEST(ShippedStagesTest, TheTrapsAreFoundInASmallStage) {
    using enum PanelType;
    struct Case {
        const char* trap;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(Stage&);
    };
    const Case cases[] = {
        {"fewer than four colours",
         [](Stage& s) {
             s.appearColor = {true, true, true};
         }},
        {"moves outside 10 to 45", [](Stage& s) { s.limit_Move = 50; }},
        {"a plain piece has no colour", [](Stage& s) { s.colors[40] = ColorType::None; }},
        {"a goal's family is not switched on", [](Stage& s) { s.isOrderNMission = false; }},
        {"a goal counted from the board finds nothing there",
         [](Stage& s) {
             // OrderN is already switched on, so the only thing wrong is that no Bread_Block lies
             // on the board.
             s.missionInfo.push_back({MissionType::OrderN, MissionKind::Bread, 0});
         }},
        {"more than four goals",
         [](Stage& s) {
             // Four goals are still allowed; the stele panel added next makes the fifth.
             s.missionInfo.resize(4, s.missionInfo.front());
             s.panels[0].listinfo.push_back({Stele, 1, 0});
         }},
        {"bottles without keys",
         [](Stage& s) {
             s.panels[3].listinfo.push_back({Bottle_Cage, 1});
         }},
        {"bears lack start marks, a number or a goal",
         [](Stage& s) {
             s.panels[80].listinfo.push_back({JellyBearStart, -1});
         }},
        {"food cannot come or go",
         [](Stage& s) {
             s.isFoodMission = true;
             // The flag, the goal, a maximum and an open column are set, but no FoodArrive panel
             // is added, so the check still fails.
             s.missionInfo.push_back({MissionType::Food, MissionKind::Parfait, 3});
             s.food_MaxExist = 2;
             s.foodSpawnLine[4] = true;
         }},
        {"a cake or jewel tree has the wrong hit points",
         [](Stage& s) {
             s.panels[0].listinfo.push_back({Cake_A, 2});
         }},
    };
    // Checked first, because a message from the baseline would also turn up in each case below.
    EXPECT_THAT(Traps(PlayableStage()), testing::IsEmpty());
    for (const Case& one : cases) {
        Stage stage = PlayableStage();
        one.spoil(stage);
        // ElementsAre allows no further message, so each spoiler must break one rule without
        // touching another.
        EXPECT_THAT(Traps(stage), testing::ElementsAre(one.trap));
    }
}

TEST(ShippedStagesTest, NoShippedStageFallsIntoATrap) {
    int stages = 0;
    // The iterator does not descend into subfolders, so only files directly in this folder are
    // parsed.
    for (const auto& file : fs::directory_iterator(test::SourceFolder() / DataManager::Path_Stage / "A")) {
        if (!file.is_regular_file() || file.path().extension() != ".txt") continue;
        SCOPED_TRACE(file.path().filename().string());
        EXPECT_THAT(Traps(ParseStage(engine::ReadFile(file))), testing::IsEmpty());
        ++stages;
    }
    // Without a lower bound the test would pass on a folder with no stage files, having checked
    // nothing.
    EXPECT_GE(stages, 300);
}

}  // namespace
}  // namespace game
