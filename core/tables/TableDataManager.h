#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/Language.h"
#include "core/tables/TableRows.h"

namespace game {

/// The game's read-only tables, and its texts in the current language. Rows keep their file order, which is part of
/// their meaning. A loader never throws: it stops at the first bad line, logs it, and keeps the rows above.
class TableDataManager {
public:
    static constexpr std::string_view kLanguageKey = "CurrenLanguage";

    /// Never null: made on first use, and kept for as long as the engine lives.
    static TableDataManager* Instance();

    std::vector<LocalizingT> m_LocalizingData;
    std::vector<DailyReward> m_DailyReward;
    std::vector<ShopList> m_ShopList;
    std::vector<BuyPrice> m_buyprice;
    std::map<int, std::vector<GamesServiceAchivement>> m_achivement;
    std::vector<FreeBox> m_FreeBoxlist;
    std::map<std::string, Configs, std::less<>> m_Configs;
    std::vector<BackgroundObject> m_BackgroundObject;

    /// Replaces all eight tables by the packaged ones.
    void LoadAll();

    // The first replaces its table; the others append to theirs.
    void Load_LocalizingTable();
    void Load_Shop();
    void Load_DailyReward();
    void Load_BuyGold();
    void Load_Achivement();
    void Load_FreeBoxReward();
    void Load_Configs();
    void Load_BackgroundObject();

    /// The text of the first entry of the archive at that resource path; none without the resource or an entry.
    /// Throws when the archive is damaged or the password wrong.
    static std::optional<std::string> LoadFromResourceZip(std::string_view path);

    /// The text with that number; "NULL Data" when there is none, and "NULL Not Load" while the table is empty.
    std::string GetLocalizeText(int nIndex) const;

    Language CurrentLanguage() const { return m_currentLanguage; }
    /// Does not store the choice.
    void SetCurrentLanguage(Language language) { m_currentLanguage = language; }
    bool isArabic() const { return m_currentLanguage == Language::AR; }
    /// Takes the language with this code, if one has it, and stores the current language under `kLanguageKey`.
    void LocalTextSetting(std::string_view getlanguagetype);

    // Null, or none, when the table has no such row.
    const std::vector<GamesServiceAchivement>* GetAchivements(int type) const;
    std::optional<std::string> GetConfigs(std::string_view key) const;
    const BackgroundObject* GetBackgroundObject(int stage) const;
    const BackgroundObject* GetBackgroundObject(std::string_view spriteName) const;

private:
    Language m_currentLanguage = Language::EN;
};

}  // namespace game
