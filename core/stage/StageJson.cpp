/*
 * Converts stages and weight tables to JSON text and back. Reading fills the members described
 * here, and for a weight table then works out the sums, which are not stored. Writing goes through
 * a JSON tree whose top members are laid out one by one: chosen lists are broken into lines of a
 * few entries, and everything deeper stays on one line.
 */
#include "core/stage/StageJson.h"

#include <fmt/format.h>

#include "engine/storage/Json.h"

namespace game {

// A field is read and written only if it is listed, so a new one has to be added here as well.
// `total` and `totalonlyItem` are not listed and never reach the file.
BOOST_DESCRIBE_STRUCT(PanelData, (), (paneltype, defence, value, addData))
BOOST_DESCRIBE_STRUCT(Pannels, (), (listinfo))
BOOST_DESCRIBE_STRUCT(MissionInfo, (), (type, kind, count))
BOOST_DESCRIBE_STRUCT(StageLayout, (),
                      (DropDirs, isUseGravity, panels, items, colors, focus, defaultSpawnLine, foodSpawnLine,
                       SpiralSpawnLine, DonutSpawnLine, TimeBombSpawnLine, MysterySpawnLine, ChameleonSpawnLine,
                       KeySpawnLine, defaultSpawnLineY, foodSpawnLineY, SpiralSpawnLineY, DonutSpawnLineY,
                       TimeBombSpawnLineY, MysterySpawnLineY, ChameleonSpawnLineY, KeySpawnLineY, appearColor))
BOOST_DESCRIBE_STRUCT(StageGoals, (),
                      (scoreStar1, scoreStar2, scoreStar3, limit_Move, missionType, isOrderNMission, isOrderSMission,
                       isWaferMission, isFoodMission, isBearMission, isIceCreamMission, isJamMission, missionInfo))
BOOST_DESCRIBE_STRUCT(StageFeeding, (),
                      (food_MaxExist, food_Interval, food_SpawnCnt, Spiral_MinExist, Spiral_MaxExist, Spiral_Interval,
                       Spiral_SpawnCnt, Donut_MinExist, Donut_MaxExist, Donut_Interval, Donut_SpawnCnt,
                       TimeBomb_MinExist, TimeBomb_MaxExist, TimeBomb_Interval, TimeBomb_SpawnCnt, TimeBomb_FirstCount,
                       Bear_MaxExist, Bear_Interval, Bear_SpawnCnt, IceCream_Interval, IceCreamCreator_Interval,
                       Mystery_SettingType, Mystery_MinExist, Mystery_MaxExist, Mystery_Interval, Mystery_SpawnCnt,
                       Chameleon_MinExist, Chameleon_MaxExist, Chameleon_Interval, Chameleon_SpawnCnt, Key_MinExist,
                       Key_MaxExist, Key_Interval, Key_SpawnCnt, S_Tree_SettingType, JewelTreeItem, JewelTreeItemColor))
BOOST_DESCRIBE_STRUCT(Stage, (StageLayout, StageGoals, StageFeeding),
                      (difficultyType, serialKey, hintItemType, hintColorType))
BOOST_DESCRIBE_STRUCT(MysteryData, (), (List_Prob))
BOOST_DESCRIBE_STRUCT(S_TreeData, (), (List_Prob))

namespace {

using engine::Json;

/// A member of an object, or an element of a list, with all that it holds on one line.
std::vector<std::string> OneLineParts(const Json& container);

// Works together with `OneLineParts`, which calls back for each part until only plain values are
// left.
std::string OneLine(const Json& value) {
    if (value.is_array()) return fmt::format("[{}]", fmt::join(OneLineParts(value), ", "));
    if (value.is_object()) return fmt::format("{{{}}}", fmt::join(OneLineParts(value), ", "));
    return engine::DumpJson(value);
}

std::vector<std::string> OneLineParts(const Json& container) {
    std::vector<std::string> parts;
    for (const auto& part : container.items()) {
        // Only an object's parts get a name in front. These are field names, so they go in without
        // escaping.
        parts.push_back((container.is_object() ? '"' + part.key() + "\": " : "") + OneLine(part.value()));
    }
    return parts;
}

/// Zero for a member that stays on the line of its name.
std::size_t EntriesPerLine(std::string_view member) {
    if (member == "DropDirs" || member == "items" || member == "colors") return MatchDefine::MaxX;
    if (member == "panels" || member == "missionInfo" || member == "List_Prob") return 1;
    return 0;
}

std::string FormatMember(const std::string& name, const Json& value) {
    const std::size_t perLine = EntriesPerLine(name);
    // An empty list stays on its name's line as `[]`; the loop form would open a block with
    // nothing in it.
    if (perLine == 0 || value.empty()) return fmt::format("  \"{}\": {}", name, OneLine(value));

    std::string text = fmt::format("  \"{}\": [", name);
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The comma belongs to the entry before, so it precedes the break. With nine per line,
        // entry 8 still follows on the first line and entry 9 starts the second.
        text += fmt::format("{}{}{}", i == 0 ? "" : ",", i % perLine == 0 ? "\n    " : " ", OneLine(value[i]));
    }
    return text + "\n  ]";
}

std::string FormatRecord(const Json& record) {
    std::vector<std::string> members;
    for (const auto& member : record.items()) members.push_back(FormatMember(member.key(), member.value()));
    return fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n"));
}

void LeaveOutGravity(Json& stage) {
    for (auto member = stage.begin(); member != stage.end();) {
        // The suffix takes in the row spawn lines, while the column ones, such as
        // `defaultSpawnLine`, stay.
        const bool isAboutGravity = member.key() == "DropDirs" || member.key().ends_with("SpawnLineY");
        // `erase` returns the member after the removed one; stepping on from an erased iterator
        // would be invalid.
        member = isAboutGravity ? stage.erase(member) : std::next(member);
    }
}

template <class Table>
Table ParseWeights(std::string_view text) {
    Table table = engine::FromJsonText<Table>(text);
    // The text holds no sums, so they have to be worked out once the weights are in place.
    table.InitTotal();
    return table;
}

}  // namespace

Stage ParseStage(std::string_view text) {
    return engine::FromJsonText<Stage>(text);
}

std::string FormatStage(const Stage& stage) {
    Json record = engine::ToJson(stage);
    // The flag itself is still written, as false. Feed sides and row spawn lines set while gravity
    // is off do not survive a save.
    if (!stage.isUseGravity) LeaveOutGravity(record);
    return FormatRecord(record);
}

MysteryData ParseMysteryData(std::string_view text) {
    return ParseWeights<MysteryData>(text);
}

std::string FormatMysteryData(const MysteryData& table) {
    return FormatRecord(engine::ToJson(table));
}

S_TreeData ParseSTreeData(std::string_view text) {
    return ParseWeights<S_TreeData>(text);
}

std::string FormatSTreeData(const S_TreeData& table) {
    return FormatRecord(engine::ToJson(table));
}

}  // namespace game
