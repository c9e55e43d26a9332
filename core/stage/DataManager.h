#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/stage/MysteryData.h"
#include "core/stage/S_TreeData.h"
#include "core/stage/Stage.h"

namespace game {

/// Reads stages and the two weight tables from the packaged archive, and writes them as loose files for the next build
/// to pack. The archive's loaders never throw: what is missing or damaged is logged with the reason. They ignore `set`,
/// since the one archive holds one data set.
class DataManager {
public:
    static constexpr std::string_view Path_Stage = "Assets/Data/Stage/";
    static constexpr std::string_view Path_StageDataZip = "Data/Stage/StageData";

    /// None unless the stage is there and passes `FindStageFault`.
    static std::optional<Stage> LoadStage(int stage, int set);
    /// The loose file that `SaveStage` writes; none when there is no such file. Throws, with the
    /// reason, when the file is damaged: whoever is about to replace it has to tell the two apart.
    static std::optional<Stage> LoadStageFile(int stage, int set);
    /// All weights zero when the table cannot be read.
    static MysteryData LoadMysteryData(int set);
    static std::optional<S_TreeData> LoadSTreeData(int set);

    /// The archive's bytes, read once and kept; null while the resource is missing.
    static const std::string* LoadStageDataZip();

    // Each replaces its file in one step and creates the folder if need be. False, and logged, when that failed.
    static bool SaveStage(int stage, const Stage& record, int set);
    static bool SaveMysteryData(const MysteryData& record, int set);
    static bool SaveSTreeData(const S_TreeData& record, int set);

    /// Puts the data sets' folders (A, B, ...) under `folder` in place of `Path_Stage`, for as long as this engine
    /// lives.
    static void SetStageFolder(std::filesystem::path folder);
    /// The file that `SaveStage` writes.
    static std::filesystem::path StagePath(int stage, int set);
};

}  // namespace game
