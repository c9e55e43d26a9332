/*
 * Reads records out of one cached archive and writes them as separate text files. The archive
 * loaders share one path: fetch the bytes, unpack an entry, parse it, and turn an exception into a
 * log line and no result. The savers format a record and hand it to one atomic writer, under a
 * folder chosen by the set's letter. A save changes only the loose files, so the archive loaders
 * do not see it, while `LoadStageFile` does.
 */
#include "core/stage/DataManager.h"

#include <fmt/core.h>

#include "core/Settings.h"
#include "core/stage/StageCheck.h"
#include "core/stage/StageJson.h"
#include "core/util/Debug.h"
#include "core/util/ZipManager.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/storage/AtomicWrite.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMysteryEntry = "Item/MysteryData.txt";
constexpr const char* kSTreeEntry = "Item/S_TreeData.txt";

struct StageSources {
    std::optional<std::string> m_StageDataZip;
    fs::path stageFolder = DataManager::Path_Stage;
};

StageSources& Sources() {
    static engine::PerEngine<StageSources> sources;
    return *sources;
}

std::string StageEntry(int stage) {
    return fmt::format("{}.txt", stage);
}

// Set 0 is folder `A` and set 2 is `C`, so `set` has to stay within 0 to 25 to give a letter.
fs::path SetFolder(int set) {
    return Sources().stageFolder / std::string(1, static_cast<char>('A' + set));
}

// Raises a broken rule as an exception, so a stage that parses but fails the check leaves the same
// way as text that does not parse.
Stage ParseSoundStage(std::string_view text) {
    Stage stage = ParseStage(text);
    if (const auto fault = FindStageFault(stage)) throw std::runtime_error(*fault);
    return stage;
}

// Damaged data and failed writes go to the engine's log, not the gated one: whoever made the stage has to see why.

template <class T>
std::optional<T> LoadFromStageResourceZip(const std::string& entry, T (*parse)(std::string_view)) {
    const std::string* archive = DataManager::LoadStageDataZip();
    if (!archive) return std::nullopt;
    try {
        const std::optional<std::string> text = ZipManager::UnZipText(*archive, Settings::Current().zipCode, entry);
        // Empty text counts as no entry, and the parser never sees it.
        if (text && !text->empty()) return parse(*text);
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("{}, {}: {}", DataManager::Path_StageDataZip, entry, error.what()));
    }
    return std::nullopt;
}

bool SaveToFile(const fs::path& path, std::string_view text) {
    const std::error_code error = engine::WriteFileAtomically(path, text);
    if (error) engine::Log::Error(fmt::format("{}: cannot save: {}", path.string(), error.message()));
    return !error;
}

}  // namespace

std::optional<Stage> DataManager::LoadStage(int stage, int) {
    return LoadFromStageResourceZip(StageEntry(stage), ParseSoundStage);
}

std::optional<Stage> DataManager::LoadStageFile(int stage, int set) {
    const fs::path file = StagePath(stage, set);
    if (std::error_code error; !fs::is_regular_file(file, error)) return std::nullopt;
    // No handler here: a parse or check failure goes on to the caller.
    return ParseSoundStage(engine::ReadFile(file));
}

MysteryData DataManager::LoadMysteryData(int) {
    std::optional<MysteryData> table = LoadFromStageResourceZip(kMysteryEntry, ParseMysteryData);
    if (!table) Debug::LogError("MysteryData.txt not exist");
    // With the all-zero fallback every draw yields `Normal`.
    return std::move(table).value_or(MysteryData());
}

std::optional<S_TreeData> DataManager::LoadSTreeData(int) {
    std::optional<S_TreeData> table = LoadFromStageResourceZip(kSTreeEntry, ParseSTreeData);
    if (!table) Debug::LogError("S_TreeData.txt not exist");
    return table;
}

const std::string* DataManager::LoadStageDataZip() {
    std::optional<std::string>& archive = Sources().m_StageDataZip;
    // Only a successful read is kept: after a failed one the field stays empty and the next call
    // tries again. The pointer returned points into that field, so the caller must not free it.
    if (!archive) archive = engine::Engine::Current().resources().TryRead(Path_StageDataZip);
    return archive ? &*archive : nullptr;
}

bool DataManager::SaveStage(int stage, const Stage& record, int set) {
    return SaveToFile(StagePath(stage, set), FormatStage(record));
}

bool DataManager::SaveMysteryData(const MysteryData& record, int set) {
    return SaveToFile(SetFolder(set) / kMysteryEntry, FormatMysteryData(record));
}

bool DataManager::SaveSTreeData(const S_TreeData& record, int set) {
    return SaveToFile(SetFolder(set) / kSTreeEntry, FormatSTreeData(record));
}

void DataManager::SetStageFolder(fs::path folder) {
    Sources().stageFolder = std::move(folder);
}

fs::path DataManager::StagePath(int stage, int set) {
    return SetFolder(set) / StageEntry(stage);
}

}  // namespace game
