/*
 * Answers look-ups in the loaded tables and keeps the current language, under which texts are
 * shown. A text request finds its row by number, takes the column for the current language with
 * English as the fallback, then deals with the written line breaks. Rows are found by a linear
 * scan and handed out as pointers into the tables, so such a pointer must not be kept across a
 * reload.
 */
#include "core/tables/TableDataManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/save/SecurityPlayerPrefs.h"
#include "core/util/Debug.h"
#include "engine/base/ClassWide.h"
#include "engine/text/Unicode.h"

namespace game {
namespace {

/// How the table writes a line break.
constexpr std::string_view kWrittenLineBreak = "\\n";

// `from` must not be empty, or the loop would find a match at every step. The search resumes
// behind the inserted text, so a replacement that contains `from` is not replaced again.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Gives the first match when several rows hold the value. The pointer aims into `rows` and is lost
// when that vector grows or is replaced.
template <class Row, class Field, class Value>
const Row* FindRow(const std::vector<Row>& rows, Field Row::*field, const Value& value) {
    const auto row = std::ranges::find(rows, value, field);
    return row == rows.end() ? nullptr : &*row;
}

// The cases match `kShownLanguages`. A language added there needs its case here too, or it shows
// English.
const std::string& ShownText(const LocalizingT& row, Language language) {
    switch (language) {
        case Language::KO: return row.ko;
        case Language::JA: return row.ja;
        case Language::ZH_TW: return row.zh_tw;
        case Language::ZH_CN: return row.zh_cn;
        case Language::RU: return row.ru;
        case Language::DE: return row.de;
        case Language::PL: return row.pl;
        case Language::FR: return row.fr;
        case Language::IT: return row.it;
        case Language::ES: return row.es;
        case Language::PT: return row.pt;
        case Language::RO: return row.ro;
        default: return row.en;
    }
}

}  // namespace

TableDataManager* TableDataManager::Instance() {
    static engine::PerEngine<TableDataManager> instance;
    return &*instance;
}

std::string TableDataManager::GetLocalizeText(int nIndex) const {
    // Tells a table that was not loaded from a number that it lacks; only the latter is logged.
    if (m_LocalizingData.empty()) return "NULL Not Load";
    const LocalizingT* row = FindRow(m_LocalizingData, &LocalizingT::index, nIndex);
    if (!row) {
        Debug::LogError(fmt::format("{} : Localizing Data NULL", nIndex));
        return "NULL Data";
    }
    const std::string& text = ShownText(*row, m_currentLanguage);
    // Arabic drops the written line breaks, while the other languages turn them into real ones.
    if (isArabic()) return engine::ConvertRightToLeft(Replaced(text, kWrittenLineBreak, ""));
    return Replaced(text, kWrittenLineBreak, "\n");
}

void TableDataManager::LocalTextSetting(std::string_view getlanguagetype) {
    const auto code = std::ranges::find(kLanguageCodes, getlanguagetype);
    // The position of the code is the enum value: "ja" stands at 2, which is `Language::JA`. An
    // unknown code leaves the current language, which is then stored all the same.
    if (code != kLanguageCodes.end()) m_currentLanguage = static_cast<Language>(code - kLanguageCodes.begin());
    SecurityPlayerPrefs::SetInt(kLanguageKey, static_cast<int>(m_currentLanguage));
    SecurityPlayerPrefs::Save();  // A game that is killed must not forget the language it was told to speak.
}

const std::vector<GamesServiceAchivement>* TableDataManager::GetAchivements(int type) const {
    const auto group = m_achivement.find(type);
    return group == m_achivement.end() ? nullptr : &group->second;
}

std::optional<std::string> TableDataManager::GetConfigs(std::string_view key) const {
    const auto row = m_Configs.find(key);
    // The value is returned as a copy, so it outlasts a reload.
    if (row == m_Configs.end()) return std::nullopt;
    return row->second.value;
}

const BackgroundObject* TableDataManager::GetBackgroundObject(int stage) const {
    return FindRow(m_BackgroundObject, &BackgroundObject::stage, stage);
}

const BackgroundObject* TableDataManager::GetBackgroundObject(std::string_view spriteName) const {
    return FindRow(m_BackgroundObject, &BackgroundObject::sprite, spriteName);
}

}  // namespace game
