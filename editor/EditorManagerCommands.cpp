/*
 * Carries the working record `CSD` between the stage's file, the screen and the game. Loading
 * fills `CSD` and then shows it; saving first pulls the spawn toggles into it, then checks it,
 * then writes it. Playing goes through saving and hands the game a copy of the record.
 * `m_fileIsDamaged` links loading and saving: it is set when a load throws, and blocks `SaveStage`
 * until a load succeeds.
 */
#include <fmt/format.h>

#include <set>

#include "core/GameManager.h"
#include "core/stage/DataManager.h"
#include "core/stage/StageCheck.h"
#include "editor/EditorManager.h"
#include "editor/FeedCircle.h"
#include "engine/base/Log.h"
#include "match/MatchManager.h"

namespace game {
namespace {

void SetCell(Stage& stage, int index, bool hasFloor) {
    const PanelType ground = hasFloor ? PanelType::Default_Full : PanelType::Default_Empty;
    stage.panels[index].listinfo = {{ground, EditorManager::kNoDefence}};
    stage.items[index] = hasFloor ? ItemType::Normal : ItemType::None;
    stage.colors[index] = hasFloor ? ColorType::Rnd : ColorType::None;
}

/// All floor or all holes, with every colour and no goal.
Stage BlankStage(bool hasFloor) {
    Stage stage;
    for (int index = 0; index < MatchDefine::CellCount; ++index) SetCell(stage, index, hasFloor);
    // The spawn lines not listed here, the rows' among them, keep the defaults of `Stage`.
    for (SpawnLine* line : {&stage.defaultSpawnLine, &stage.foodSpawnLine, &stage.SpiralSpawnLine,
                            &stage.DonutSpawnLine, &stage.TimeBombSpawnLine}) {
        line->fill(true);
    }
    stage.appearColor.fill(true);
    return stage;
}

/// Blocks of floor, all of one size. They may overlap, and are cut off by the bottom edge only.
Stage ScatteredBlocks(Random& random) {
    constexpr int kShortestSide = 2, kLongestSide = 3;
    constexpr int kLowestLimit = 10;
    const int width = random.Range(kShortestSide, kLongestSide + 1);
    const int height = random.Range(kShortestSide, kLongestSide + 1);
    Log::Info(fmt::format("{} : {}", width, height));
    const int count = random.Range(1, std::max(kLowestLimit, MatchDefine::CellCount / (width * height)));
    Log::Info(std::to_string(count));

    Stage stage = BlankStage(false);
    for (std::set<int> starts; std::ssize(starts) < count;) {
        const int start = random.Range(0, MatchDefine::CellCount);
        // A start too near the right edge would wrap onto the next row, so it is drawn again, as
        // is one already used. Only accepted starts go into the set and so towards `count`.
        if (start % MatchDefine::MaxX + width > MatchDefine::MaxX || !starts.insert(start).second) continue;
        for (int part = 0; part < width * height; ++part) {
            // For a block 2 wide and 3 high, part 5 lands 1 column right of the start and 2 rows
            // below it.
            const int index = start + part % width + part / width * MatchDefine::MaxX;
            if (index < MatchDefine::CellCount) SetCell(stage, index, true);
        }
    }
    return stage;
}

/// A stage without goals would be won, and one without moves lost, before it could be tried. Steles are a goal.
Stage MadeTriable(Stage stage) {
    constexpr int kLentMoves = 99, kLentGoalCount = 999;
    if (stage.limit_Move <= 0) stage.limit_Move = kLentMoves;
    const auto hasStele = [](const Pannels& cell) { return cell.Find(PanelType::Stele) != nullptr; };
    if (stage.missionInfo.empty() && std::ranges::none_of(stage.panels, hasStele)) {
        // Kinds count from 1: if the first colour switched on is at position 2, the goal asks for
        // kind 3.
        const auto firstColor = std::ranges::find(stage.appearColor, true) - stage.appearColor.begin() + 1;
        stage.missionInfo = {{MissionType::OrderN, static_cast<MissionKind>(firstColor), kLentGoalCount}};
        stage.isOrderNMission = true;
    }
    return stage;
}

// No sides at all, or just `U`, is the ordinary fall from above; `U` together with `List` already
// counts as unusual.
bool IsUnusual(const std::vector<DROP_DIR>& sides) {
    return std::ranges::any_of(sides, [](DROP_DIR side) { return side != DROP_DIR::U; });
}

}  // namespace

void EditorManager::LoadStage() {
    try {
        std::optional<Stage> record = DataManager::LoadStageFile(m_Stage, m_Set);
        Announce(record ? "Loaded " + FileName() + "." : "Saving will create " + FileName() + ".");
        if (!record) record = DataManager::LoadStage(m_Stage, m_Set);
        CSD = std::move(record).value_or(BlankStage(true));
        m_fileIsDamaged = false;
    } catch (const std::exception& error) {
        m_fileIsDamaged = true;
        Complain(fmt::format("{} cannot be read: {}", FileName(), error.what()));
        // A stage already on screen outlives a failed load. Without one a blank has to stand in,
        // since `SaveStage` reads `CSD` without asking whether it is there.
        if (CSD) return;
        CSD = BlankStage(true);
    }
    SetStage();
}

bool EditorManager::SaveStage() {
    ToggleBoxSave();
    CSD->isUseGravity = std::ranges::any_of(CSD->DropDirs, IsUnusual);
    if (m_fileIsDamaged) {
        Complain(fmt::format("Not saved: {} is damaged. Mend it and press Reload, or press New.", FileName()));
        return false;
    }
    if (const std::optional<std::string> fault = FindStageFault(*CSD)) {
        Complain(fmt::format("Not saved: {}.", *fault));
        return false;
    }
    if (!Write(*CSD)) return false;
    // A circle does not stop the save: the result is still true, which is why `PlayGame` looks for
    // the circle once more itself.
    if (const std::optional<int> cell = FindFeedCircle(*CSD)) {
        Complain(fmt::format("Saved, but not playable: the arrows at column {}, row {} lead in a circle.",
                             *cell % MatchDefine::MaxX, *cell / MatchDefine::MaxX));
    }
    return true;
}

void EditorManager::PlayGame() {
    if (!SaveStage() || FindFeedCircle(*CSD)) return;
    Destory_Scene();
    // The loan goes to a copy: neither `CSD` nor the file just saved gets the extra moves or goal.
    MatchManager::SubstituteStage(m_Stage, MadeTriable(*CSD));
    GameManager::PlayFromEditor(m_Stage);
}

// Writing directly skips the damage check of `SaveStage`, which makes this a way out when the file
// is unreadable; the reload then clears the flag and shows the blank stage. A failed write leaves
// `CSD` alone.
void EditorManager::NewStage() {
    if (Write(BlankStage(true))) LoadStage();
}

void EditorManager::RandomStage() {
    CSD = ScatteredBlocks(Random::Rules());
    SetStage();
}

bool EditorManager::Write(const Stage& record) {
    const bool saved = DataManager::SaveStage(m_Stage, record, m_Set);
    if (saved) {
        Announce("Saved " + FileName() + ".");
    } else {
        Complain(fmt::format("Not saved: {} cannot be written.", DataManager::StagePath(m_Stage, m_Set).string()));
    }
    return saved;
}

std::string EditorManager::FileName() const {
    const std::filesystem::path file = DataManager::StagePath(m_Stage, m_Set);
    return file.parent_path().filename() / file.filename();
}

}  // namespace game
