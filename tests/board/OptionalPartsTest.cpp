#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "board/ItemManager.h"
#include "board/pieces/objective/FoodItem.h"
#include "board/pieces/objective/JellyMon.h"
#include "board/pieces/objective/TimeBombItem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Json.h"
#include "tests/board/BlockerTest.h"
#include "tests/support/Files.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// The decorations that a kind's template may leave out, by the template file that holds them (or includes them).
/// Names that several kinds share but only some may lack are listed for those kinds' files alone.
const std::map<std::string, std::set<std::string>, std::less<>> kLeftOut{
    {"Templates/Pieces/parts/food.json", {"highlight"}},
    {"Templates/Pieces/jelly_bear.json", {"puff", "body"}},
    {"Templates/Pieces/time_bomb.json", {"light"}},
    {"Templates/Pieces/chameleon.json", {"light", "body"}},
    {"Templates/Pieces/mystery.json", {"body"}},
    {"Templates/Pieces/jelly_mon.json", {"glow", "hint"}},
    {"Templates/Pieces/parts/glowing.json", {"light"}},
    {"Templates/Pieces/parts/line.json", {"light", "body"}},
    {"Templates/Pieces/line_x.json", {"light", "body"}},
    {"Templates/Pieces/line_y.json", {"light", "body"}},
    {"Templates/Pieces/line_c.json", {"light", "body"}},
    {"Templates/Pieces/bomb.json", {"light", "body"}},
    {"Templates/Pieces/butterfly.json", {"light", "trail"}},
    {"Templates/Pieces/rainbow.json", {"body"}},
    {"Templates/Pieces/ghost.json", {"body", "exits"}},
    {"Templates/Panels/belt.json", {"portal"}},
    {"Templates/Panels/creators/base.json", {"handle"}},
    {"Templates/Panels/magic_color.json", {"shine"}},
    {"Templates/Panels/food_mark.json", {"welcome"}},
};

/// What some of the stripped templates are given in place of what they lack: a sprite list for a body.
const std::map<std::string, Json, std::less<>> kGiven{
    {"Templates/Pieces/line_x.json", ParseJson(R"({"LineXItem": {"List_KindSprite": ["line_x"]}})")},
};

/// The name that a child object gives itself, or takes from the template that it includes.
std::string NameOf(const Json& child, const fs::path& root) {
    if (child.contains("name")) return child["name"].get<std::string>();
    if (!child.contains("include")) return {};
    std::ifstream file(root / (child["include"].get<std::string>() + ".json"));
    const Json included = ParseJson(std::string(std::istreambuf_iterator<char>(file), {}));
    return included.contains("name") ? included["name"].get<std::string>() : std::string();
}

void Strip(Json& node, const std::set<std::string>& names, const fs::path& root) {
    if (!node.contains("children")) return;
    Json kept = Json::array();
    for (Json& child : node["children"]) {
        if (names.contains(NameOf(child, root))) continue;
        Strip(child, names, root);
        kept.push_back(std::move(child));
    }
    node["children"] = std::move(kept);
}

/// The game's packed files, with the templates above stripped of what they may lack. The rest is linked, not copied.
struct StrippedResources {
    static fs::path Lay(const test::TempFolder& folder) {
        const fs::path source = Resources::Locate();
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            const fs::path relative = entry.path().lexically_relative(source);
            const fs::path target = folder / relative;
            if (entry.is_directory()) {
                fs::create_directories(target);
                continue;
            }
            const auto leftOut = kLeftOut.find(relative.generic_string());
            if (leftOut == kLeftOut.end()) {
                fs::create_symlink(entry.path(), target);
                continue;
            }
            std::ifstream file(entry.path());
            Json tree = ParseJson(std::string(std::istreambuf_iterator<char>(file), {}));
            Strip(tree, leftOut->second, source);
            if (const auto given = kGiven.find(relative.generic_string()); given != kGiven.end()) {
                tree.merge_patch(given->second);
            }
            folder.Write(relative, DumpJson(tree));
        }
        return folder.Path();
    }

    test::TempFolder folder;
    Resources resources{Lay(folder)};
};

/// A board of every kind whose template may do without some of its parts, played from templates that lack them.
class OptionalPartsTest : protected StrippedResources, public BlockerTest {
protected:
    OptionalPartsTest() : BlockerTest({.resources = &resources}) {}
};

TEST_F(OptionalPartsTest, EveryKindPlaysWithoutTheDecorationsThatItMayLack) {
    Play(
        "set TimeBomb_FirstCount 9; goal StrawberryCake 2; goal Bear 5; goal Red 999;"
        "makeSpiral butterfly rainbow lineX lineY cross bomb ghost .;"
        "G R B Y R P G Y B;"
        "Y food1+exit B R G Y P R O;"
        "P R G chameleon+Y mystery+G timebomb+P magic . .;"
        "B Y R P B G O . .;"
        "belt> belt> beltv . . jellymon+B . . .;"
        ". . beltv . bear+R . . . .;"
        ". . . . . . . . .;"
        ". . . . . . . . lineY");

    // The templates really are without them.
    for (const auto& [x, y, part] : {std::tuple{1, 2, "highlight"},
                                     {5, 3, "light"},
                                     {3, 3, "light"},
                                     {5, 5, "glow"},
                                     {5, 5, "hint"},
                                     {4, 6, "puff"},
                                     {1, 0, "trail"},
                                     {2, 0, "body"},
                                     {3, 0, "body"},
                                     {5, 0, "body"},
                                     {6, 0, "body"},
                                     {7, 0, "body"},
                                     {7, 0, "exits"}}) {
        SCOPED_TRACE(Piece(x, y) + " without " + part);
        EXPECT_EQ(Cell(x, y).m_item->node().FindChild(part), nullptr);
    }
    // A line piece without a body shows the picture of its sprite list.
    EXPECT_EQ(Cell(3, 0).m_item->m_SpriteRender->sprite, Engine::Current().resources().FindSprite("line_x"));

    // Shadows, of every kind on the board, following their piece.
    ItemManager::Instance()->Shadow = true;
    for (Board* cell : Match().m_ListBoard) {
        if (!cell->m_item) continue;
        if (Item* shadow = cell->m_item->CreateShadow()) {
            shadow->SyncShadow(cell->m_item);
            shadow->DestoryShadow();
        }
    }

    // A move: the creator feeds, the belts run, the bear climbs, the colours change and the bomb counts.
    Tap(8, 8);
    Settle();
    EXPECT_EQ(MovesLeft(), 19);
    EXPECT_EQ(GoalLeft(MissionKind::StrawberryCake), 1) << "the food was taken at its mark";
    for (const Board* cell : Match().m_ListBoard) {
        if (const auto* bomb = dynamic_cast<const TimeBombItem*>(cell->m_item)) {
            EXPECT_EQ(bomb->TimeBombCnt(), 8);
        }
    }

    // The butterfly's flight, without light or trail, and the rainbow's aim.
    Hit(1, 0);
    Hit(2, 0);

    // A full jelly-mon, without glow or hint, is selected and thrown.
    Board* monsterCell = nullptr;
    for (Board* cell : Match().m_ListBoard) {
        if (dynamic_cast<JellyMon*>(cell->m_item)) monsterCell = cell;
    }
    ASSERT_NE(monsterCell, nullptr);
    auto& monster = static_cast<JellyMon&>(*monsterCell->m_item);
    while (!monster.m_IsFull()) monster.EatCount();
    monster.FullCheck();
    Tap(monsterCell->X, monsterCell->Y);
    Tap(8, 8);
    WaitUntil([] { return !*JellyMon::JellyMon_Fly; }, "the landing", 2);
    Settle();
    EXPECT_TRUE(dynamic_cast<JellyMon*>(Cell(8, 8).m_item));

    // Special pieces without a body, in pairs. The ghost's spirits leave from the ghost itself, and two rainbows blast
    // without the wind-up that a body would play.
    for (const auto& [first, second, sound] : {std::tuple{"ghost", "R", "ghost_sound"},
                                               {"lineX", "lineY", "line"},
                                               {"cross", "bomb", "crossbomb"},
                                               {"rainbow", "rainbow", "ch_2"}}) {
        SCOPED_TRACE(std::string(first) + " and " + second);
        std::string rows = "goal Red 999;";
        for (int y = 0; y < MatchDefine::MaxY; ++y) {
            rows += y == 4 ? fmt::format(": : : {} {} : : : :;", first, second) : ": : : : : : : : :;";
        }
        Play(rows);
        const Handle<Item> dragged = Cell(3, 4).m_item;
        std::vector<std::string> heard;
        const auto hears = [&](std::string_view clip) {
            std::ranges::move(TakeSounds(), std::back_inserter(heard));
            return std::ranges::find(heard, clip) != heard.end();
        };
        Swap(3, 4, 4, 4);
        WaitUntil([&] { return hears(sound); }, sound, 2);
        if (std::string_view(first) == "rainbow") WaitUntil([&] { return hears("bomb"); }, "the blast", 0.5f);
        Settle();
        EXPECT_EQ(MovesLeft(), 19);
        EXPECT_FALSE(dragged.Live());
    }
}

}  // namespace
}  // namespace game
