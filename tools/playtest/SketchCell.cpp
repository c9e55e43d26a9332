/*
 * Turns the word of one cell into piece, colour and panel layers, and writes pieces back as words.
 * Two tables pair the words with the game's types, and `DrawCell` matches each part of a word
 * against them. Drawing leaves the stage half done: layers lie in the order they came, pieces may
 * sit under panels that allow none, and belts know only their arrow. `FinishCells` settles all
 * that, so it must run once, after the last `DrawCell`.
 */
#include "tools/playtest/SketchCell.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <stdexcept>

#include "board/PanelManager.h"
#include "core/stage/ConveyerBeltInfo.h"
#include "core/stage/StageCheck.h"
#include "tools/playtest/Sketch.h"

namespace game {
namespace {

constexpr int kColumns = MatchDefine::MaxX;
constexpr int kNoDefence = -1;
constexpr std::string_view kColorLetters = "RYGBPO";
constexpr std::string_view kArrows = "<^>v";  // In the order of `ConveyerBeltDir`.

struct PieceWord {
    std::string_view word;
    ItemType type;
    bool coloured;
};

// `DrawCell` starts from the second row, the ordinary piece, by its position, so that row must
// stay where it is.
constexpr PieceWord kPieces[] = {
    {"_", ItemType::None, false},
    {".", ItemType::Normal, true},
    {"lineX", ItemType::Line_X, true},
    {"lineY", ItemType::Line_Y, true},
    {"cross", ItemType::Line_C, true},
    {"bomb", ItemType::Bomb, true},
    {"butterfly", ItemType::Butterfly, true},
    {"rainbow", ItemType::Rainbow, false},
    {"donut", ItemType::Donut, false},
    {"spiral", ItemType::Spiral, false},
    {"bear", ItemType::JellyBear, true},
    {"timebomb", ItemType::TimeBomb, true},
    {"mystery", ItemType::Mystery, true},
    {"chameleon", ItemType::Chameleon, true},
    {"jellymon", ItemType::JellyMon, true},
    {"ghost", ItemType::Ghost, false},
    {"key", ItemType::Key, true},
    {"bonuscross", ItemType::BonusCross, false},
    {"bonusbomb", ItemType::BonusBomb, false},
    {"food1", ItemType::Misson_Food1, false},
    {"food2", ItemType::Misson_Food2, false},
    {"food3", ItemType::Misson_Food3, false},
    {"food4", ItemType::Misson_Food4, false},
    {"food5", ItemType::Misson_Food5, false},
    {"food6", ItemType::Misson_Food6, false},
};

/// What may follow a panel's word.
enum class Suffix { None, HitPoints, Pair, Color, Arrow, Shape };

struct PanelWord {
    std::string_view word;
    PanelType type;
    Suffix suffix = Suffix::None;
    int defence = kNoDefence;
};

// One word may begin another, as "cream" does "creamery"; the order does not matter, because
// `ReadSuffix` turns down the leftover "ery" and the search goes on. The last column is the
// strength used when no suffix is given: "ice" has 1, "ice3" has 3.
constexpr PanelWord kPanels[] = {
    {"#", PanelType::Default_Empty},
    {"source", PanelType::Creator_Empty},
    {"stele", PanelType::Stele, Suffix::Shape},
    {"cover", PanelType::Stele_Hide, Suffix::HitPoints, 1},
    {"wafer", PanelType::Wafer_floor, Suffix::HitPoints, 1},
    {"jam", PanelType::Jam},
    {"jewel", PanelType::JewelTree_A, Suffix::HitPoints, 4},
    {"ring", PanelType::Ring, Suffix::Color, static_cast<int>(ColorType::Rnd)},
    {"magic", PanelType::MagicColor},
    {"tree", PanelType::S_Tree, Suffix::HitPoints, 1},
    {"cracker", PanelType::Cracker, Suffix::Color, static_cast<int>(ColorType::Rnd)},
    {"cake", PanelType::Cake_A, Suffix::None, 3},
    {"belt", PanelType::ConveyerBelt, Suffix::Arrow},
    {"cream", PanelType::IceCream_Block, Suffix::HitPoints, 1},
    {"creamery", PanelType::IceCream_Creator},
    {"bread", PanelType::Bread_Block, Suffix::HitPoints, 1},
    {"fixed", PanelType::Fixed_Block},
    {"lolly", PanelType::Lolly_Cage, Suffix::HitPoints, 1},
    {"ice", PanelType::Ice_Cage, Suffix::HitPoints, 1},
    {"bottle", PanelType::Bottle_Cage, Suffix::HitPoints, 1},
    {"makeFood", PanelType::Creator_Food},
    {"makeSpiral", PanelType::Creator_Sprial},
    {"makeTimeBomb", PanelType::Creator_TimeBomb},
    {"makeFoodSpiral", PanelType::Creator_Food_Sprial},
    {"makeFoodTimeBomb", PanelType::Creator_Food_TimeBomb},
    {"makeSpiralTimeBomb", PanelType::Creator_Sprial_TimeBomb},
    {"makeKey", PanelType::Creator_Key},
    {"makeKeyFood", PanelType::Creator_Key_Food},
    {"makeKeyTimeBomb", PanelType::Creator_Key_TimeBomb},
    {"in", PanelType::Warp_In, Suffix::Pair},
    {"out", PanelType::Warp_Out, Suffix::Pair},
    {"exit", PanelType::FoodArrive},
    {"den", PanelType::JellyBearStart},
};

/// Reads what follows the panel's word into the layer. False when it does not fit.
bool ReadSuffix(const PanelWord& panel, std::string_view text, PanelData& layer) {
    // Writes the field even when the search found nothing, which does no harm only because
    // `DrawPanel` drops the layer on false.
    const auto assign = [](int& field, std::size_t position, int first) {
        field = static_cast<int>(position) + first;
        return position != std::string_view::npos;
    };
    // A bare word is enough for panels with a default, but a belt needs its arrow and a stele its
    // shape.
    if (text.empty()) return panel.suffix != Suffix::Arrow && panel.suffix != Suffix::Shape;
    if (panel.suffix == Suffix::Shape) {
        constexpr std::string_view kShapes[] = {"2x1", "1x2", "2x2", "3x2", "2x3"};
        const auto* shape = std::ranges::find(kShapes, text);
        // The position plus 1 is the stele's type: "2x2" stands third and gives 3, which `Spread`
        // turns back into a size.
        return shape != std::end(kShapes) && assign(layer.defence, shape - kShapes, 1);
    }
    if (text.size() != 1) return false;
    constexpr std::string_view kDigits = "0123456789";
    switch (panel.suffix) {
        case Suffix::HitPoints: return assign(layer.defence, kDigits.find(text), 0);
        case Suffix::Pair: return assign(layer.value, kDigits.find(text), 0);
        // "ringG" finds G at position 2 and stores 3, the same number that `ColorOfLetter` gives.
        case Suffix::Color: return assign(layer.defence, kColorLetters.find(text), 1);
        case Suffix::Arrow: return assign(layer.value, kArrows.find(text), 0);  // Until `JoinBelts`.
        default: return false;
    }
}

// Lays the panel into each cell it covers, to the right of and below `index`. It works on its own
// copy of the layer, which it changes on the way.
void Spread(Stage& stage, int index, PanelData layer) {
    const bool inQuarters = layer.paneltype == PanelType::Cake_A || layer.paneltype == PanelType::JewelTree_A;
    SteleSize size = inQuarters ? SteleSize{2, 2} : SteleSize{1, 1};
    if (layer.paneltype == PanelType::Stele) {
        size = SizeOf(static_cast<SteleType>(layer.defence));
        // Each cell of a stele stores the index of the corner cell, so the parts can be traced to
        // one stele.
        layer.value = index;
    }
    // Without this a wide panel in the last column would run on into the next row: index 8 with 2
    // columns covers cells 8 and 9.
    if (index % kColumns + size.columns > kColumns || index / kColumns + size.rows > MatchDefine::MaxY) {
        throw std::runtime_error("a large panel reaches over the edge");
    }
    for (int part = 0; part < size.columns * size.rows; ++part) {
        stage.panels[index + part % size.columns + part / size.columns * kColumns].listinfo.push_back(layer);
        // The quarters of a cake or jewel tree are four enumerators in a row, given out as top
        // left, top right, bottom left, bottom right.
        if (inQuarters) layer.paneltype = static_cast<PanelType>(static_cast<int>(layer.paneltype) + 1);
    }
}

bool DrawPanel(Stage& stage, int index, std::string_view part) {
    return std::ranges::any_of(kPanels, [&](const PanelWord& panel) {
        // A fresh layer for each candidate, so a suffix that did not fit leaves no trace in the
        // next.
        PanelData layer{panel.type, panel.defence};
        if (!part.starts_with(panel.word) || !ReadSuffix(panel, part.substr(panel.word.size()), layer)) return false;
        Spread(stage, index, layer);
        return true;
    });
}

/// Steps of one across and two down never line up three of four colours, nor square them.
ColorType QuietColor(int index) {
    // Counted from `GREEN`, the first row runs 0 1 2 3 0, the second 2 3 0 1 2, and the third
    // repeats the first.
    return static_cast<ColorType>(static_cast<int>(ColorType::GREEN) + (index % kColumns + index / kColumns * 2) % 4);
}

/// The editor's order of layers, bottom first.
int SlotOf(const PanelData& layer) {
    // Rests on the order of `PanelType`: the tests go from the bottom layer upwards, and each sees
    // only what the ones before let through. `Stele` has a slot to itself.
    const PanelType type = layer.paneltype;
    if (type >= PanelType::Creator_Empty) return 0;
    if (type == PanelType::Stele) return 1;
    if (type >= PanelType::Jam) return 2;
    if (type >= PanelType::Fixed_Block) return 3;
    return type > PanelType::Warp_In ? 4 : 5;
}

ConveyerBeltDir Opposite(ConveyerBeltDir side) {
    // The directions run left, up, right, down, so two steps on is the other way: left 0 gives
    // right 2, and down 3 gives up 1.
    return static_cast<ConveyerBeltDir>((static_cast<int>(side) + 2) % 4);
}

// Links the belt cells in two passes: the first finds which cell each one feeds, the second writes
// type, directions and first cell into the layer. It may run only once for a stage, as it
// overwrites the arrows it starts from.
void JoinBelts(Stage& stage) {
    std::map<int, ConveyerBeltDir> way;
    for (int index = 0; index < MatchDefine::CellCount; ++index) {
        if (const PanelData* belt = stage.panels[index].Find(PanelType::ConveyerBelt))
            way[index] = ConveyerBeltDir{belt->value};
    }
    std::map<int, int> next, previous;
    for (const auto& [index, side] : way) {
        constexpr int kStepX[] = {-1, 0, 1, 0}, kStepY[] = {0, -1, 0, 1};
        const int x = index % kColumns + kStepX[static_cast<int>(side)];
        const int ahead = x + (index / kColumns + kStepY[static_cast<int>(side)]) * kColumns;
        // The column needs a test of its own: from cell 8, ">" leads to x 9, which would come out
        // as cell 9 in the next row. A step over the top or bottom gives an index that `way` does
        // not hold.
        if (x < 0 || x >= kColumns || !way.contains(ahead)) continue;
        // Refuses a second belt that feeds the same cell, and two that face each other. With one
        // feeder to a cell, the walk back below either ends at a start or comes round to its own
        // cell.
        if (!previous.emplace(ahead, index).second || way[ahead] == Opposite(side))
            throw std::runtime_error("two belts run into each other");
        next[index] = ahead;
    }
    for (const auto& [index, side] : way) {
        if (!next.contains(index) && !previous.contains(index)) throw std::runtime_error("a belt needs two cells");
        int first = index;  // A loop goes by its lowest cell.
        for (auto link = previous.find(index); link != previous.end() && link->second != index;
             link = previous.find(link->second)) {
            // A cell that nothing feeds is the start and wins over lower numbers. On a belt going
            // left over 22, 21, 20, the walk from 20 passes 21, keeping 20, and then takes 22.
            first = previous.contains(link->second) ? std::min(first, link->second) : link->second;
        }
        // Correct as it stands for the first cell of a belt, which is entered from behind.
        ConveyerBeltInfo info{ConveyerBeltType::Start, Opposite(side), side, first};
        if (previous.contains(index)) {
            info.Type = next.contains(index) ? ConveyerBeltType::Mid : ConveyerBeltType::End;
            // Entered on the side that faces the cell before: after "belt>" a "beltv" is entered
            // from the left and left downwards, which makes the corner. In a loop each cell
            // becomes `Mid`.
            info.Dir_In = Opposite(way[previous[index]]);
        }
        // The search cannot miss, since `way` holds only cells with a belt layer. The bare arrow
        // is replaced by the full description as JSON.
        auto& layers = stage.panels[index].listinfo;
        *std::ranges::find(layers, PanelType::ConveyerBelt, &PanelData::paneltype) = {PanelType::ConveyerBelt,
                                                                                      kNoDefence, 0, info.ToJson()};
    }
}

}  // namespace

std::optional<ColorType> ColorOfLetter(char letter) {
    // Only capitals match. The result is one more than the position, because 0 is not a letter's
    // colour: R gives 1, O gives 6.
    const std::size_t position = kColorLetters.find(letter);
    return position == std::string_view::npos ? std::nullopt : std::optional(static_cast<ColorType>(position + 1));
}

// An ordinary red piece is "R", a red bomb "bomb+R", and an ordinary piece without a lettered
// colour ".". The type must have a row in `kPieces`.
std::string SketchOfPiece(ItemType type, ColorType color) {
    const bool hasLetter = color >= ColorType::RED && color <= ColorType::ORANGE;
    const std::string letter = hasLetter ? std::string(1, kColorLetters[static_cast<int>(color) - 1]) : "";
    if (type == ItemType::Normal && hasLetter) return letter;
    return std::string(std::ranges::find(kPieces, type, &PieceWord::type)->word) + (hasLetter ? "+" : "") + letter;
}

// Takes the parts between plus signs in turn: "ice2+bomb+R" adds an ice layer of strength 2 and
// sets a red bomb. Of several pieces or colours the last counts, while panels add up.
void DrawCell(Stage& stage, int index, std::string_view word) {
    std::optional<ColorType> color;
    const PieceWord* piece = &kPieces[1];
    // The end may equal the size, so a plus at the end yields an empty part, which is refused
    // below. An empty word skips the loop and leaves an ordinary piece.
    for (std::size_t start = 0; !word.empty() && start <= word.size();) {
        const std::size_t end = std::min(word.find('+', start), word.size());
        const std::string_view part = word.substr(start, end - start);
        start = end + 1;
        if (const auto* named = std::ranges::find(kPieces, part, &PieceWord::word); named != std::end(kPieces)) {
            piece = named;
        } else if (part.size() == 1 && ColorOfLetter(part[0])) {
            color = ColorOfLetter(part[0]);
        } else if (part == ":") {
            color = QuietColor(index);
        } else if (part == "focus") {
            stage.focus.push_back(index);
        } else if (!DrawPanel(stage, index, part)) {
            throw std::runtime_error(fmt::format("\"{}\" is no piece, colour or panel", part));
        }
    }
    stage.items[index] = piece->type;
    // A coloured piece without a colour gets `Rnd`, and a colour on an uncoloured piece is
    // dropped, as in "rainbow+R".
    stage.colors[index] = piece->coloured ? color.value_or(ColorType::Rnd) : ColorType::None;
}

void FinishCells(Stage& stage) {
    for (int index = 0; index < MatchDefine::CellCount; ++index) {
        std::vector<PanelData>& layers = stage.panels[index].listinfo;
        // Adds the plain floor to a cell that has nothing in the bottom slot, before the sort puts
        // it in place.
        if (std::ranges::count(layers, 0, SlotOf) == 0) layers.push_back({PanelType::Default_Full, kNoDefence});
        std::ranges::stable_sort(layers, {}, SlotOf);
        // After the sort, layers of the same slot are neighbours, so comparing neighbours finds
        // each clash, such as one between two cages.
        if (std::ranges::adjacent_find(layers, {}, SlotOf) != layers.end()) {
            throw std::runtime_error(
                fmt::format("column {}, row {} has two panels in one layer", index % kColumns, index / kColumns));
        }
        const auto admitsPiece = [](const PanelData& layer) {
            const PanelTraits* traits = PanelManager::GetPanelInfo(layer.paneltype);
            return traits && traits->ItemExist;
        };
        // One layer that admits no piece is enough to empty the cell; a panel without traits
        // counts as such. This cannot be done in `DrawCell`, since a large panel may be laid over
        // the cell from another one.
        if (std::ranges::all_of(layers, admitsPiece)) continue;
        stage.items[index] = ItemType::None;
        stage.colors[index] = ColorType::None;
    }
    // Last, because it looks up belts across the whole board.
    JoinBelts(stage);
}

}  // namespace game
