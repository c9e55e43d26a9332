/*
 * Packs fuzz input as one text table, loads all tables through the game's own loader and looks up
 * what they hold. An exception from loading or from a lookup is not caught here, so it reaches the
 * caller.
 */
#include "core/tables/TableDataManager.h"
#include "engine/resources/Archive.h"
#include "tests/fuzz/Scratch.h"
#include "tests/fuzz/Targets.h"

namespace game::fuzz {
namespace {

constexpr std::string_view kTables[] = {
    "Table/Text",        "Table/01_store",   "Table/02_achv",    "Table/03_daily_reward",
    "Table/04_buyprice", "Table/05_freeBox", "Table/06_configs", "Table/07_BackgroundObject",
};

/// What the game looks up in the tables, in every language.
void LookUpEverything(TableDataManager& tables) {
    for (std::size_t language = 0; language < kLanguageCodes.size(); ++language) {
        tables.SetCurrentLanguage(static_cast<Language>(language));
        for (const LocalizingT& row : tables.m_LocalizingData) tables.GetLocalizeText(row.index);
    }
    tables.GetLocalizeText(-1);
    for (const auto& [key, row] : tables.m_Configs) tables.GetConfigs(key);
    for (const BackgroundObject& row : tables.m_BackgroundObject) {
        tables.GetBackgroundObject(row.stage);
        tables.GetBackgroundObject(row.sprite);
    }
    for (const auto& [type, rows] : tables.m_achivement) tables.GetAchivements(type);
}

}  // namespace

void Table(std::string_view input) {
    // One engine and folder serve every input, which is why the tables are blanked below:
    // otherwise an earlier input's table would still be there.
    static const DataEngine data;
    if (input.empty()) return;
    // The cast keeps bytes above 127 from giving a negative index: 0xFF is 255, and 255 % 8 picks
    // entry 7.
    const std::string_view path = kTables[static_cast<unsigned char>(input[0]) % std::size(kTables)];
    const engine::Archive::Entry entry{"table.txt", std::string(input.substr(1))};
    for (const std::string_view table : kTables) data.WriteResource(table, "");
    data.WriteResource(path, engine::Archive::Write({&entry, 1}, DataEngine::ArchivePassword()));

    TableDataManager& tables = *TableDataManager::Instance();
    tables.LoadAll();
    LookUpEverything(tables);
}

}  // namespace game::fuzz
