/*
 * Packs small made-up asset trees from start to finish and reads the results back as the game
 * would, through Resources and Archive. Each test writes its sources with Add and then runs the
 * packer through Packed, which expects no problems, or TryPack, which hands the report over.
 * Sources, outputs and cache share one temporary folder for the length of a test, so a second run
 * in the same test meets what the first one left behind.
 */
#include "tools/pack/Pack.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/resources/Archive.h"
#include "engine/resources/Resources.h"
#include "tests/support/Files.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using engine::Archive;
using engine::Atlas;
using engine::Resources;
using engine::Vec2;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Rgba = std::array<int, 4>;
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

std::string Svg(std::string_view content, float width = 10, float height = 10) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, height,
                       content);
}

std::string Fill(std::string_view colour, std::string_view attributes = "") {
    return fmt::format(R"(<rect width="100%" height="100%" fill="{}" {}/>)", colour, attributes);
}

/// `place` runs from (0, 0) at the sprite's bottom left to (1, 1) at its top right.
Rgba PixelOf(const engine::Sprite& sprite, Vec2 place = Vec2(0.5f)) {
    // Interpolates between the uv corners and scales to whole pixels. Because uv.min is the
    // sprite's bottom left, uv.Size().y is negative and a larger place.y moves up the image.
    // Places outside 0 to 1 reach the padding around a sprite on a shared page.
    const engine::Bitmap page = sprite.texture->LoadPixels();
    const glm::ivec2 at = (sprite.uv.min + sprite.uv.Size() * place) * Vec2(page.width, page.height);
    const std::uint8_t* pixel = page.At(at.x, at.y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class PackTest : public testing::Test {
protected:
    // Without a usable zipCode each run would report a problem and skip the tables and stages, so
    // the fixture supplies one before any test adds its own sources.
    PackTest() { Add("settings.json", R"({"zipCode": "70007700"})"); }

    void Add(const std::string& path, std::string_view content) { folder.Write("Assets/" + path, content); }
    PackReport TryPack() { return Pack({folder / "Assets", folder / "resources", folder / "cache"}); }

    Resources Packed() {
        const PackReport report = TryPack();
        // An empty ElementsAre matches an empty list. A failure here is recorded but does not stop
        // the test, so the output is still opened.
        EXPECT_THAT(report.problems, ElementsAre());
        written = report.filesWritten;
        return Resources(folder / "resources");
    }

    test::TempFolder folder;
    // The count from the latest Packed call; TryPack alone leaves it as it was.
    int written = 0;
};

// The flag measures 10 x 20 units, which the default scale of 2 turns into 20 x 40 pixels with red
// above blue. Blue at opacity 0.2 must come back as 51, since 255 * 0.2 is already multiplied into
// the colour.
TEST_F(PackTest, SpritesAreUprightPremultipliedAndExtruded) {
    Add("Art/ui/kit/flag.svg", Svg(R"(<?slice 1 2 3 4?><rect width="10" height="10" fill="red"/>
                                      <rect y="10" width="10" height="10" fill="blue" opacity="0.2"/>)",
                                   10, 20));
    Add("Art/backdrops/sky.svg", Svg("<?scale 1.5?><?repeat?>" + Fill("lime"), 40, 20.3f));
    const Resources resources = Packed();

    const engine::Sprite& flag = resources.GetSprite("flag");
    EXPECT_EQ(flag.size, Vec2(10, 20));
    EXPECT_FLOAT_EQ(flag.uv.Size().x * flag.texture->Width(), 20);
    EXPECT_THAT(flag.slice, testing::FieldsAre(1, 2, 3, 4));
    EXPECT_EQ(PixelOf(flag, {0.5f, 0.75f}), kRed);
    EXPECT_EQ(PixelOf(flag, {0.5f, 0.25f}), (Rgba{0, 0, 51, 51}));
    // This place lies 3 pixels left of the flag and 2.8 above it, inside the 4 pixels of padding,
    // where the red corner must be continued.
    EXPECT_EQ(PixelOf(flag, {-0.15f, 1.07f}), kRed);

    const engine::Sprite& sky = resources.GetSprite("sky");
    // A backdrop fills its texture without padding, so its uv corners are those of the texture,
    // with the bottom left at (0, 1).
    EXPECT_EQ(sky.uv, (engine::Rect{{0, 1}, {1, 0}}));
    EXPECT_EQ(sky.texture->Width(), 60);
    EXPECT_TRUE(sky.texture->Repeats());
    // The height of 20.3 * 1.5 = 30.45 is rounded to 30 pixels. The bottom row must still be fully
    // green and not a partly covered, fainter edge.
    EXPECT_EQ(PixelOf(sky, {0.001f, 0.001f}), kGreen);
}

TEST_F(PackTest, VariantsMultiplyAndReachIntoNestedIncludes) {
    Add("Art/variants.json", R"({"colour": {"red": {"base": "#f00"}, "blue": {"base": "#00f"}}})");
    // The fields used here are set only by the outermost file, two includes away. That works
    // because includes are pasted before any variant is applied.
    Add("Art/shared/inner.svg", Svg(Fill("${base}", R"(id="${colour}${variant}")")));
    Add("Art/shared/outer.svg", Svg("<?include shared/inner.svg?>"));
    // Two colours times two words give four sprites. The lime cover is limited to keys 2 and 3;
    // one match is enough, so it shows in the sprites ending in _2 and is hidden in those ending
    // in _1.
    Add("Art/match/jar.svg",
        Svg("<?variants colour?><?variants 1 2?><?include shared/outer.svg?>" + Fill("lime", R"(data-only="2 3")")));
    const Resources resources = Packed();

    EXPECT_THAT(resources.SpriteNames(Atlas::Match), ElementsAre("jar_blue_1", "jar_blue_2", "jar_red_1", "jar_red_2"));
    EXPECT_EQ(PixelOf(resources.GetSprite("jar_red_1")), kRed);
    EXPECT_EQ(PixelOf(resources.GetSprite("jar_blue_1")), kBlue);
    EXPECT_EQ(PixelOf(resources.GetSprite("jar_red_2")), kGreen);
}

TEST_F(PackTest, AFullPageSpillsOntoAnother) {
    // Each variant comes to 2040 x 800 pixels, the widest a shared page takes, and its cell to
    // 2048 x 808. Two cells stack within 2048 rows, and the third needs a new page.
    Add("Art/ui/big.svg", Svg("<?variants red lime blue?>" + Fill("${variant}"), 1020, 400));
    const Resources resources = Packed();
    EXPECT_EQ(resources.Pages(Atlas::Interface).size(), 2u);
    EXPECT_EQ(PixelOf(resources.GetSprite("big_red")), kRed);
    EXPECT_EQ(PixelOf(resources.GetSprite("big_lime")), kGreen);
    EXPECT_EQ(PixelOf(resources.GetSprite("big_blue")), kBlue);
}

// Checks the routes of the data files: a table loses its extension, stage names keep their
// subfolder, and a sound loses its own. Only folder A goes into the stage archive, so 2.txt must
// be absent.
TEST_F(PackTest, DataGoesWhereTheGameLooksForIt) {
    Add("Table/Text.txt", "1|Play\n\n");
    Add("Data/Stage/A/1.txt", "{}");
    Add("Data/Stage/A/Item/MysteryData.txt", "[1]");
    Add("Data/Stage/B/2.txt", "{}");
    Add("Audio/clips/pop.ogg", "OggS...");
    Add("ui/Shop.json", R"({"name": "Shop"})");
    const Resources resources = Packed();

    const std::string table = resources.Read("Table/Text"), stages = resources.Read("Data/Stage/StageData");
    EXPECT_EQ(Archive(table, "pw").ReadFirst(), "1|Play\n\n");
    EXPECT_THROW(Archive(table, "").ReadFirst(), engine::ArchiveError);
    EXPECT_EQ(Archive(stages, "pw").Read("1.txt"), "{}");
    EXPECT_EQ(Archive(stages, "pw").Read("Item/MysteryData.txt"), "[1]");
    EXPECT_EQ(Archive(stages, "pw").Read("2.txt"), std::nullopt);
    EXPECT_EQ(resources.Read("Audio/pop.ogg"), "OggS...");
    EXPECT_EQ(resources.Read("ui/Shop.json"), R"({"name": "Shop"})");
}

TEST_F(PackTest, RedoesWhatChangedAndNothingElse) {
    Add("Art/shared/paint.svg", Svg(Fill("red")));
    Add("Art/match/tile.svg", Svg("<?include shared/paint.svg?>"));
    Add("Art/ui/icon.svg", Svg(Fill("lime")));
    Add("Table/Text.txt", "1|Play");
    Packed();
    Packed();
    // The second run had the same sources, so it must not write a single file.
    EXPECT_EQ(written, 0);

    Add("Art/shared/paint.svg", Svg(Fill("blue")));
    EXPECT_EQ(PixelOf(Packed().GetSprite("tile")), kBlue);
    // The new paint reaches the tile through its include and changes one page image. The atlas
    // description keeps its names and sizes, and the icon is in another atlas, so neither is
    // written again.
    EXPECT_EQ(written, 1);

    // The text of the table is unchanged, but the password counts as an input of the archive, so
    // it must be encrypted anew.
    Add("settings.json", R"({"zipCode": "7800"})");
    EXPECT_EQ(Archive(Packed().Read("Table/Text"), "x").ReadFirst(), "1|Play");

    // An output that has disappeared must be made again even though its inputs are the same.
    fs::remove(folder / "resources/Table/Text");
    EXPECT_TRUE(Packed().Exists("Table/Text"));

    fs::remove(folder / "Assets/Table/Text.txt");
    // Clearing out the output of a removed source must not touch a file that the packer did not
    // put there.
    folder.Write("resources/mine", "not packed");
    EXPECT_FALSE(Packed().Exists("Table/Text"));
    EXPECT_EQ(folder.Read("resources/mine"), "not packed");
}

TEST_F(PackTest, ABadSourceIsNamedWithTheReasonAndTheRestIsStillPacked) {
    // Each case adds one bad source and gives a part of the message it must cause. Some sit just
    // past a limit: 1021 units at scale 2 are 2042 pixels where 2040 are allowed, and a rim of 6 +
    // 6 exceeds a width of 10.
    const struct {
        std::string path, content, reason;
    } cases[]{
        {"Art/ui/a.svg", Svg("<g>"), "XML"},
        {"Art/ui/a.svg", "<svg/>", "width"},
        {"Art/ui/a.svg", Svg("", 0, 10), "pixels"},
        {"Art/ui/a.svg", Svg("", 1021, 10), "backdrop"},
        {"Art/ui/a.svg", Svg("<?include shared/gone.svg?>"), "gone.svg"},
        {"Art/ui/a.svg", Svg("<?include ui/a.svg?>"), "includes itself"},
        {"Art/ui/a.svg", Svg("<?variants flavour?>"), "flavour"},
        {"Art/ui/a.svg", Svg(Fill("${base}")), "${base}"},
        {"Art/ui/a.svg", Svg("<?slice 1 2?>"), "slice 1 2"},
        {"Art/ui/a.svg", Svg("<?slice 6 0 6 0?>"), "rim"},
        {"Art/ui/a.svg", Svg("<?scale big?>"), "big"},
        {"Art/ui/a.svg", Svg("<text>A</text>"), "<text>"},
        {"Art/match/good.svg", Svg(""), "ui/good.svg"},
        {"Audio/pop.ogg", "RIFF", "Ogg"},
        {"ui/Shop.json", "{\n,}", "line 2"},
        {"Data/Stage/A/7.txt", "{", "line 1"},
        {"Table/Text.txt", "1|a\n\n2|b", "line 3"},
        {"Table/Text.txt", "1|\xE9", "UTF-8"},
        {"settings.json", "{}", "zipCode"},
    };
    Add("Art/ui/good.svg", Svg(Fill("red")));
    for (const auto& [path, content, reason] : cases) {
        Add(path, content);
        // ElementsAre with one matcher demands exactly one problem, so a bad source must not set
        // off further reports.
        EXPECT_THAT(TryPack().problems, ElementsAre(AllOf(HasSubstr(path + ": "), HasSubstr(reason)))) << content;
        EXPECT_EQ(PixelOf(Resources(folder / "resources").GetSprite("good")), kRed);
        // Removing the source keeps the cases apart. The settings.json case has to stay last,
        // because this deletes the fixture's own file and each later case would then report a
        // second problem.
        fs::remove(folder / "Assets" / path);
    }
}

}  // namespace
}  // namespace game
