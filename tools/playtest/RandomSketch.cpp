/*
 * Builds the text of a random stage in the notation that `ParseSketch` reads. A grid holds one
 * word for each cell, and an empty word marks a free cell; shapes and single words claim free
 * cells only. Large shapes go first, while there is room for them, and scattered words come after.
 * The rules are written before the rows and the gravity after them, because rows that follow the
 * word "gravity" are read as arrows.
 */
#include "tools/playtest/RandomSketch.h"

#include <fmt/format.h>

#include <array>
#include <vector>

#include "core/stage/Stage.h"
#include "engine/base/EnumNames.h"

namespace game {
namespace {

using engine::Random;

constexpr int kSide = MatchDefine::MaxX;

// clang-format off
constexpr std::string_view kWords[] = {
    "#", "_", "source", "fixed", "magic", "jam", "creamery", "cream", "cream3", "bread", "bread5", "tree", "tree2",
    "ice", "ice3", "lolly", "lolly2", "bottle", "wafer", "wafer3+ice", "wafer+bread", "cracker", "ring",
    "lineX", "lineY", "cross", "bomb", "rainbow", "butterfly", "ghost", "ice+bomb", "lolly+rainbow",
    "bonuscross", "bonusbomb", "ice2+lineY", "lolly3+cross", "bottle2+key", "cream2", "ice2", "lolly3", "bottle3",
    "donut", "spiral", "bear", "timebomb", "mystery", "chameleon", "jellymon", "key", "food1", "food3", "food4", "food5",
    "food6", "ice+food2", "jam+bomb", "lolly+jam", "cover3",
    "exit", "den", "focus", "makeFood", "makeSpiral", "makeTimeBomb", "makeKey", "makeFoodSpiral", "makeKeyFood",
    "makeFoodTimeBomb", "makeSpiralTimeBomb", "makeKeyTimeBomb",
};
// clang-format on

class Jumble {
public:
    explicit Jumble(Random& random) : m_random(random) {}

    std::string Make() {
        // `Range` leaves out its upper bound, so this tries 0 to 2 large panels.
        for (int i = m_random.Range(0, 3); i > 0; --i) PlaceLargePanel();
        if (m_random.Range(0, 3) == 0) PlaceBelt();
        // The draw runs from -3 to 2, so four values of the six place no warps, and a 2 places
        // pair 2 and then pair 1.
        for (int pair = m_random.Range(-3, 3); pair > 0; --pair) {
            Scatter(fmt::format("in{}", pair), 1);
            Scatter(fmt::format("out{}", pair), 1);
        }
        for (int kinds = m_random.Range(2, 10); kinds > 0; --kinds)
            Scatter(m_random.Pick(kWords), m_random.Range(1, 7));

        std::string text = Rules();
        // Free cells are written as ".", and the last cell of a row is followed by a semicolon
        // instead of a line break, which keeps the sketch on one line.
        for (int index = 0; index < MatchDefine::CellCount; ++index) {
            text += (m_cells[index].empty() ? "." : m_cells[index]) + (index % kSide == kSide - 1 ? "; " : " ");
        }
        return m_random.Range(0, 3) == 0 ? text + Gravity() : text;
    }

private:
    void Scatter(std::string_view word, int count) {
        // A taken cell does not lower `count`, so the draw is repeated until enough free ones are
        // found. `Pick` gives a reference into the grid, which is how the word lands there.
        while (count > 0) {
            if (std::string& cell = m_random.Pick(m_cells); cell.empty()) {
                cell = word;
                --count;
            }
        }
    }

    /// Fills a block of cells with `word`, unless some of it is taken. Gives its first cell.
    std::string* Claim(int columns, int rows, std::string_view word) {
        // The bounds keep the block on the board: with 3 columns on a side of 9, x is at most 6.
        const int x = m_random.Range(0, kSide - columns + 1), y = m_random.Range(0, kSide - rows + 1);
        std::vector<std::string*> block;
        for (int i = 0; i < columns * rows; ++i) block.push_back(&m_cells[x + i % columns + (y + i / columns) * kSide]);
        // Looks at the whole block before writing, so a claim that fails leaves the grid as it
        // was.
        if (!std::ranges::all_of(block, &std::string::empty)) return nullptr;
        for (std::string* cell : block) *cell = word;
        return block.front();
    }

    /// A cake, a jewel tree, or a stele of any shape under covers of any strength.
    void PlaceLargePanel() {
        constexpr std::array<std::array<int, 2>, 5> kSteles{{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}};
        if (m_random.CoinFlip()) {
            // The dots hold the other three cells against later words; the parser spreads the cake
            // or jewel over them from the corner.
            if (std::string* corner = Claim(2, 2, ".")) *corner = m_random.CoinFlip() ? "cake" : "jewel";
            return;
        }
        const auto [columns, rows] = m_random.Pick(kSteles);
        const std::string cover = fmt::format("cover{}", m_random.Range(1, 4));
        // The cover is written on each cell of the block but the stele on the first alone, as in
        // "cover2+stele2x1" next to "cover2".
        if (std::string* corner = Claim(columns, rows, cover)) *corner += fmt::format("+stele{}x{}", columns, rows);
    }

    /// A straight belt, or one that turns a corner.
    void PlaceBelt() {
        const int length = m_random.Range(2, kSide + 1);
        if (m_random.CoinFlip()) return PlaceBend();
        if (m_random.CoinFlip())
            Claim(length, 1, m_random.CoinFlip() ? "belt>" : "belt<");
        else
            Claim(1, length, m_random.CoinFlip() ? "beltv" : "belt^");
    }

    /// Along a row to the right, then down a column.
    void PlaceBend() {
        const int across = m_random.Range(2, kSide), down = m_random.Range(2, kSide);
        const int x = m_random.Range(0, kSide - across + 1), y = m_random.Range(0, kSide - down + 1);
        std::vector<std::string*> path;
        for (int i = 0; i < across; ++i) path.push_back(&m_cells[x + i + y * kSide]);
        for (int j = 1; j < down; ++j) path.push_back(&m_cells[x + across - 1 + (y + j) * kSide]);
        if (!std::ranges::all_of(path, &std::string::empty)) return;
        // The corner cell already points down: 3 across and 2 down give belt>, belt>, beltv,
        // beltv.
        for (std::size_t i = 0; i < path.size(); ++i)
            *path[i] = i + 1 < static_cast<std::size_t>(across) ? "belt>" : "beltv";
    }

    std::string Rules() {
        std::string text = fmt::format("moves {}; ", m_random.Range(3, 30));
        // Takes the first 4 to 6 letters, so R, Y, G and B are in each sketch.
        text += fmt::format("colors {}; ", std::string_view("RYGBPO").substr(0, m_random.Range(4, 7)));
        for (int goals = m_random.Range(1, 4); goals > 0; --goals) {
            // `Stele` is the excluded upper bound, so no goal drawn here asks for it.
            const auto kind = static_cast<MissionKind>(m_random.Range(1, static_cast<int>(MissionKind::Stele)));
            text += fmt::format("goal {} {}; ", engine::EnumName(kind), m_random.Range(1, 12));
        }
        text += "set food_MaxExist 2 food_SpawnCnt 1 Bear_MaxExist 3 Bear_SpawnCnt 1; spawn food 147; ";
        for (const char* kind : {"Spiral", "Donut", "TimeBomb", "Mystery", "Chameleon", "Key"}) {
            // Only a 0 out of 0 to 3 gets past this, so about one kind in four is switched on.
            if (m_random.Range(0, 4) > 0) continue;
            text += fmt::format("set {0}_MaxExist 4 {0}_Interval 1 {0}_SpawnCnt 2; spawn {0} 02468; ", kind);
        }
        return text + fmt::format("set Mystery_SettingType {}; ",
                                  engine::EnumName(static_cast<MysterySettingType>(m_random.Range(0, 10))));
    }

    /// One way for the whole board, or one for each half.
    std::string Gravity() {
        constexpr std::string_view kArrows = "v^<>";
        const char first = m_random.Pick(kArrows), second = m_random.CoinFlip() ? first : m_random.Pick(kArrows);
        const int split = m_random.Range(3, 7);
        // A first arrow of v or ^ splits the board into left and right, < or > into top and
        // bottom, so the first part's stream runs along the divide and not into it. With v, < and
        // a split of 3, each row reads "vvv<<<<<<".
        const bool sideBySide = first == 'v' || first == '^';
        std::string text = "gravity";
        for (int index = 0; index < MatchDefine::CellCount; ++index) {
            if (index % kSide == 0) text += "; ";
            text += (sideBySide ? index % kSide : index / kSide) < split ? first : second;
        }
        return text;
    }

    Random& m_random;
    PerCell<std::string> m_cells;
};

}  // namespace

std::string RandomSketch(Random& random) {
    return Jumble(random).Make();
}

}  // namespace game
