/*
 * Fills the tables from zipped text resources. A loader names its resource and gives a function
 * that reads one row; `OpenTable` unpacks the text, `ReadLines` cuts it into lines, and a
 * `TableLine` converts the fields. Exceptions are turned into a `TableFault` on the way and end up
 * in the log, so a bad line stops its own table and the next loader still runs. A row is stored
 * only after its whole line was read, so a bad line leaves nothing half filled behind.
 */
#include <fmt/core.h>

#include <functional>
#include <stdexcept>

#include "core/Settings.h"
#include "core/tables/TableDataManager.h"
#include "core/tables/TableLine.h"
#include "core/util/Debug.h"
#include "core/util/ZipManager.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace game {
namespace {

using RowReader = std::function<void(TableLine&)>;

/// Where reading a table stopped, and why.
struct TableFault {
    std::string reason;
    // Counted from 0, as is the column. Both stay 0 when the archive failed before a line was
    // read.
    int lineNumber = 0;
    int column = 0;
    std::string line{};
};

/// The first empty line ends a table.
std::optional<TableFault> ReadLines(std::string_view text, const RowReader& readRow) {
    // Testing the first character ends the table at an empty line, and the test for empty text
    // covers a table whose last line has no break.
    for (int number = 0; !text.empty() && text.front() != '\n'; ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // Removes the line with its break. The last line may have no break, and then `line.size()
        // + 1` would reach past the end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // Declared outside the `try` so that the handler can still ask which column failed.
        TableLine fields(line);
        try {
            readRow(fields);
        } catch (const std::runtime_error& error) {
            return TableFault{error.what(), number, fields.Column(), std::string(line)};
        }
    }
    return std::nullopt;
}

/// Hands the table's text to `read`, unless there is none.
std::optional<TableFault> OpenTable(std::string_view path, std::string_view loader,
                                    const std::function<std::optional<TableFault>(std::string_view)>& read) {
    try {
        // A missing resource is no fault: it is logged below, and the caller gets the same empty
        // result as after success.
        if (const std::optional<std::string> text = TableDataManager::LoadFromResourceZip(path)) return read(*text);
    } catch (const std::exception& error) {
        // Catches what unpacking throws, and whatever `ReadLines` lets through because it is no
        // `std::runtime_error`.
        return TableFault{error.what()};
    }
    Debug::LogError(fmt::format("{} null", loader));
    return std::nullopt;
}

void LoadTable(std::string_view path, std::string_view loader, std::string_view errorLine, const RowReader& readRow) {
    const auto fault = OpenTable(path, loader, [&](std::string_view text) { return ReadLines(text, readRow); });
    if (fault)
        Debug::LogError(fmt::format("{}: {}, line {}: {}", errorLine, path, fault->lineNumber + 1, fault->reason));
}

LocalizingT ReadTextRow(TableLine& line) {
    LocalizingT row;
    // The arguments follow the file's columns: the number, then the languages in `Language` order.
    // Swapping two texts would raise no error and show the wrong language.
    line.Read(row.index, row.ko, row.en, row.ja, row.zh_tw, row.zh_cn, row.hi, row.ar, row.ru, row.de, row.pl, row.fr,
              row.it, row.es, row.pt, row.tr, row.th, row.vi, row.id, row.ms, row.uk, row.ro, row.nl);
    return row;
}

}  // namespace

std::optional<std::string> TableDataManager::LoadFromResourceZip(std::string_view path) {
    const std::optional<std::string> archive = engine::Engine::Current().resources().TryRead(path);
    if (!archive) return std::nullopt;
    return ZipManager::UnZipText(*archive, Settings::Current().zipCode);
}

void TableDataManager::LoadAll() {
    // The language lives in the same object as the tables, so the assignment below would set it
    // back to English.
    const Language language = m_currentLanguage;
    *this = TableDataManager();
    m_currentLanguage = language;

    // These loaders rely on the empty tables made above, since all but the first append and would
    // otherwise double their rows.
    Load_LocalizingTable();
    Load_Shop();
    Load_DailyReward();
    Load_BuyGold();
    Load_Achivement();
    Load_FreeBoxReward();
    Load_Configs();
    Load_BackgroundObject();
}

void TableDataManager::Load_LocalizingTable() {
    const auto fault = OpenTable("Table/Text", "Load_LocalizingTable", [this](std::string_view text) {
        // Runs only once the text is in hand, so a missing resource or a damaged archive leaves
        // the earlier texts in place.
        m_LocalizingData.clear();
        return ReadLines(text, [this](TableLine& line) { m_LocalizingData.push_back(ReadTextRow(line)); });
    });
    if (!fault) return;
    Debug::LogError(
        fmt::format("Error : {}Cnt : {}  Load_LocalizingTable: {}", fault->lineNumber, fault->column, fault->reason));
    Debug::LogError(fault->line);
}

void TableDataManager::Load_Shop() {
    LoadTable("Table/01_store", "Load_Shop", "Load_Shop", [this](TableLine& line) {
        ShopList row;
        line.Read(row.index, row.saletype, row.price, row.gold, row.salegold, row.item1, row.item2, row.item3,
                  row.saleitem1, row.saleitem2, row.saleitem3, row.display, row.productkind);
        m_ShopList.push_back(std::move(row));
    });
}

void TableDataManager::Load_Achivement() {
    LoadTable("Table/02_achv", "Load_Achivement", "Load_Achivement error", [this](TableLine& line) {
        GamesServiceAchivement row;
        line.Read(row.type, row.value);
        // The first row of a type creates its group, and file order is kept within it: the rows
        // 0|10, 1|5, 0|20 give group 0 the values 10 and 20.
        m_achivement[row.type].push_back(row);
    });
}

void TableDataManager::Load_DailyReward() {
    LoadTable("Table/03_daily_reward", "Load_DailyReward", "Load_DailyReward", [this](TableLine& line) {
        DailyReward row;
        line.Read(row.index, row.type, row.reward);
        m_DailyReward.push_back(row);
    });
}

void TableDataManager::Load_BuyGold() {
    LoadTable("Table/04_buyprice", "Load_BuyGold", "Load_BuyGold error", [this](TableLine& line) {
        BuyPrice row;
        // Prices are looked up by position, so each row read has to be kept, in file order.
        line.Read(row.index, row.type, row.typeindex, row.buyprice);
        m_buyprice.push_back(std::move(row));
    });
}

void TableDataManager::Load_FreeBoxReward() {
    LoadTable("Table/05_freeBox", "Load_FreeBoxReward", "Load_cp error", [this](TableLine& line) {
        FreeBox row;
        // The two running totals of the record are skipped, because the file has no columns for
        // them.
        line.Read(row.index, row.type, row.kind, row.reward, row.rate1, row.rate2);
        m_FreeBoxlist.push_back(std::move(row));
    });
}

void TableDataManager::Load_Configs() {
    LoadTable("Table/06_configs", "Load_Configs", "Load_configs error", [this](TableLine& line) {
        Configs row;
        line.Read(row.key, row.value);
        // The first row with a key stays. A second one throws, which `ReadLines` reports as a bad
        // line, so the rows after it are not read.
        if (!m_Configs.emplace(row.key, row).second) throw std::runtime_error("a second row for " + row.key);
    });
}

void TableDataManager::Load_BackgroundObject() {
    LoadTable("Table/07_BackgroundObject", "Load_BackgroundObject", "Load_cp error", [this](TableLine& line) {
        BackgroundObject row;
        line.Read(row.stage, row.sprite, row.icon);
        m_BackgroundObject.push_back(std::move(row));
    });
}

}  // namespace game
