/*
 * Reads a stage written as text and gives its record. `ParseSketch` cuts the text into statements
 * and passes each to a `SketchReader`, which only collects rows, legend and named fields, while
 * moves, colours and goals go straight into the stage. `Finish` then draws the cells, completes
 * them, adds gravity and a default goal, lays the named fields over the result and checks it.
 * Because drawing waits until then, a legend may stand below the rows that use it.
 */
#include "tools/playtest/Sketch.h"

#include <fmt/format.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include "core/stage/StageCheck.h"
#include "core/stage/StageJson.h"
#include "engine/storage/Json.h"
#include "tools/playtest/SketchCell.h"
#include "tools/playtest/Words.h"

namespace game {
namespace {

using engine::Json;

// Rests on the order of `MissionKind`: an enumerator placed before `S_Tree` counts as `OrderN`
// with no change here. Kinds without a case fall to `Food`.
MissionType FamilyOf(MissionKind kind) {
    if (kind <= MissionKind::S_Tree) return MissionType::OrderN;
    if (kind <= MissionKind::TimeBomb) return MissionType::OrderS;
    switch (kind) {
        case MissionKind::Wafer: return MissionType::Wafer;
        case MissionKind::Bear: return MissionType::Bear;
        case MissionKind::IceCream: return MissionType::IceCream;
        case MissionKind::Jam: return MissionType::Jam;
        case MissionKind::Stele: return MissionType::Stele;
        default: return MissionType::Food;
    }
}

class SketchReader {
public:
    SketchReader() {
        m_stage.limit_Move = 20;
        m_stage.appearColor.fill(true);
        m_stage.defaultSpawnLine.fill(true);
        m_stage.scoreStar1 = 1000;
        m_stage.scoreStar2 = 5000;
        m_stage.scoreStar3 = 10000;
    }

    void Read(Words line) {
        if (line.AtEnd() || line.Peek().starts_with("//")) return;
        // Tested before the keywords, so a line such as "set = x" defines a legend word. A later
        // definition of the same word replaces the earlier.
        if (line.Count() == 3 && line.All()[1] == "=")
            m_legend[line.All()[0]] = line.All()[2];
        else if (line.Skip("moves"))
            m_stage.limit_Move = line.Number<int>();
        else if (line.Skip("colors"))
            ReadColors(line.Next());
        else if (line.Skip("goal"))
            ReadGoal(line);
        else if (line.Skip("spawn"))
            ReadSpawnLine(line);
        else if (line.Skip("set"))
            ReadFields(line);
        else if (line.Skip("gravity"))
            m_readsGravity = true;
        else
            (m_readsGravity ? m_gravity : m_rows).push_back(Cells(line));
    }

    Stage Finish() {
        // Cells that no row reaches are read as "#", so short rows and missing rows leave holes.
        for (int index = 0; index < MatchDefine::CellCount; ++index)
            DrawCell(m_stage, index, Meaning(At(m_rows, index, "#")));
        // Needs the whole board drawn, because large panels and belts reach into other cells.
        FinishCells(m_stage);
        if (!m_gravity.empty()) DrawGravity();
        if (m_stage.missionInfo.empty()) AddGoal(MissionKind::Red, 999);
        // Comes after the rest so that a field named by the sketch has the last word, and before
        // the check so that the check sees it.
        if (!m_fields.empty()) ApplyFields();
        if (const auto fault = FindStageFault(m_stage)) throw std::runtime_error(*fault);
        return m_stage;
    }

private:
    using Row = std::vector<std::string>;

    // A single word is taken letter by letter, so "RRG" is three cells, while "R bomb G" is three
    // cells by its blanks. A lone "bomb" is therefore four cells.
    static Row Cells(const Words& line) {
        Row cells = line.All();
        if (cells.size() == 1) {
            cells.clear();
            for (const char cell : line.All()[0]) cells.emplace_back(1, cell);
        }
        if (std::ssize(cells) > MatchDefine::MaxX) throw std::runtime_error("a row has at most nine cells");
        return cells;
    }

    // Index 12 is x 3, y 1. The row count is tested here, when cells are fetched, and the row
    // length when a row is read.
    static std::string At(const std::vector<Row>& rows, int index, const char* otherwise) {
        if (std::ssize(rows) > MatchDefine::MaxY) throw std::runtime_error("a board has at most nine rows");
        const int x = index % MatchDefine::MaxX, y = index / MatchDefine::MaxX;
        return y < std::ssize(rows) && x < std::ssize(rows[y]) ? rows[y][x] : otherwise;
    }

    // Looks up the whole cell word once: the parts of "a+b" are not replaced singly, and a
    // definition is not itself looked up.
    std::string Meaning(const std::string& word) const {
        const auto defined = m_legend.find(word);
        return defined == m_legend.end() ? word : defined->second;
    }

    void ReadColors(const std::string& letters) {
        m_stage.appearColor.fill(false);
        for (const char letter : letters) {
            const std::optional<ColorType> color = ColorOfLetter(letter);
            if (!color) throw std::runtime_error("the colours are R, Y, G, B, P and O");
            // Colours count from 1 and the flags from 0: G is colour 3 and sets flag 2.
            m_stage.appearColor[static_cast<int>(*color) - 1] = true;
        }
    }

    void ReadGoal(Words& line) {
        const auto kind = line.Named<MissionKind>();
        AddGoal(kind, line.AtEnd() ? 1 : line.Number<int>());
    }

    void AddGoal(MissionKind kind, int count) {
        // Indexed by `MissionType`, so the order must follow that enum. `Stele` has no flag and
        // must not be used as an index.
        constexpr bool StageGoals::*kFlags[] = {
            &Stage::isOrderNMission, &Stage::isOrderSMission,   &Stage::isWaferMission, &Stage::isFoodMission,
            &Stage::isBearMission,   &Stage::isIceCreamMission, &Stage::isJamMission};
        const MissionType family = FamilyOf(kind);
        if (family != MissionType::Stele) m_stage.*kFlags[static_cast<int>(family)] = true;
        // The first goal decides the type of the whole stage, so this must come before the goal is
        // added.
        if (m_stage.missionInfo.empty()) m_stage.missionType = family;
        m_stage.missionInfo.push_back({family, kind, count});
    }

    void ReadSpawnLine(Words& line) {
        const std::string kind = line.Next(), open = line.Next();
        const bool byRow = kind.ends_with('Y');
        // "spawn food 147" fills the field foodSpawnLine, and a kind ending in Y, such as foodY,
        // fills foodSpawnLineY. Assigning afresh lets a repeated statement replace the earlier
        // list.
        Json& flags =
            m_fields[kind.substr(0, kind.size() - (byRow ? 1 : 0)) + (byRow ? "SpawnLineY" : "SpawnLine")] = {};
        // Nine flags, one to a digit from 0 to 8; "147" opens the second, fifth and eighth. Other
        // characters are passed over, so "-" opens none.
        for (char place = '0'; place < '0' + MatchDefine::MaxX; ++place)
            flags.push_back(open.find(place) != std::string::npos);
    }

    void ReadFields(Words& line) {
        while (!line.AtEnd()) {
            const std::string name = line.Next(), value = line.Next();
            // Text that is valid JSON keeps its type, so 2 becomes a number and true a boolean;
            // anything else becomes a string.
            m_fields[name] = Json::accept(value) ? Json::parse(value) : Json(value);
        }
    }

    void ApplyFields() {
        Stage complete;
        complete.isUseGravity = true;
        complete.serialKey = "any";
        // Names are checked against the record of a stage with gravity and a key, not against the
        // sketch's own record, and a misspelt name is refused.
        const Json known = engine::ParseJson(FormatStage(complete));
        Json record = engine::ParseJson(FormatStage(m_stage));
        for (const auto& [name, value] : m_fields.items()) {
            if (!known.contains(name)) throw std::runtime_error(fmt::format("a stage has no field \"{}\"", name));
            record[name] = value;
        }
        m_stage = ParseStage(record.dump());
    }

    void DrawGravity() {
        constexpr std::string_view kArrows = "v^><*";  // The way that pieces move, in the order of `DROP_DIR`.
        m_stage.isUseGravity = true;
        for (int index = 0; index < MatchDefine::CellCount; ++index) {
            std::vector<DROP_DIR>& sides = m_stage.DropDirs.emplace_back();
            for (const char arrow : At(m_gravity, index, "v")) {
                // The position of the arrow is the `DROP_DIR` value, so ">" gives 2. A hole counts
                // as "v", and a cell with several arrows gets one side for each.
                const std::size_t side = kArrows.find(arrow == '#' ? 'v' : arrow);
                if (side == std::string_view::npos) throw std::runtime_error("gravity is drawn with v ^ > < and *");
                sides.push_back(static_cast<DROP_DIR>(side));
            }
        }
    }

    Stage m_stage;
    std::map<std::string, std::string> m_legend;
    std::vector<Row> m_rows, m_gravity;
    Json m_fields = Json::object();
    bool m_readsGravity = false;
};

}  // namespace

Stage ParseSketch(std::string_view text) {
    SketchReader reader;
    std::istringstream lines{std::string(text)};
    for (std::string statement; std::getline(lines, statement);) {
        std::istringstream parts(statement);
        // A semicolon ends a statement just as a line break does, inside a remark too: in "// a;
        // b" the b is read as a row.
        for (std::string part; std::getline(parts, part, ';');) {
            try {
                reader.Read(Words(part));
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("\"{}\": {}", part, error.what()));
            }
        }
    }
    // Faults found here concern the whole stage, so they are thrown without a statement quoted.
    return reader.Finish();
}

}  // namespace game
