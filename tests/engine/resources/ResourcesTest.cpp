/*
 * Fills small folders and checks what Resources finds, lists and refuses there. Errors must name
 * the file or sprite at fault, which ThrowsNaming looks for in the message.
 */
#include "engine/resources/Resources.h"

#include <gmock/gmock.h>

#include "tests/support/Files.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

auto ThrowsNaming(const char* name) {
    return ThrowsMessage<std::runtime_error>(HasSubstr(name));
}

TEST(Resources, ReadsFilesByPathAndOnlyInsideItsFolder) {
    const test::TempFolder folder;
    // The length is given because the text would otherwise end at the zero byte.
    const std::string binary("a\0b", 3);
    folder.Write("resources/Table/Text", binary);
    folder.Write("resources/Table/More/01", "");
    folder.Write("secret", "outside");
    const Resources resources(folder / "resources");

    EXPECT_EQ(resources.Read("Table/Text"), binary);
    // An empty file gives an empty text, whereas a missing one gives no value.
    EXPECT_EQ(resources.TryRead("Table/More/01"), "");
    // List goes down into subfolders, and its order is that of the paths, not that of writing.
    EXPECT_THAT(resources.List("Table"), ElementsAre("Table/More/01", "Table/Text"));
    EXPECT_THAT([&] { resources.Read("Table/Gone"); }, ThrowsNaming("Table/Gone"));
    // This file exists, so it has to be refused for where it lies and not for being absent.
    const std::string outside = folder / "secret";
    for (const std::string& path :
         {std::string("Table/Gone"), std::string("Table"), std::string("../secret"), outside}) {
        EXPECT_FALSE(resources.Exists(path)) << path;
        EXPECT_EQ(resources.TryRead(path), std::nullopt) << path;
    }
    EXPECT_THAT(resources.List("Gone"), ElementsAre());
    EXPECT_THAT(resources.List(".."), ElementsAre());
}

TEST(Resources, FindsSpritesInAtlasOrderWithoutTouchingTheirPixels) {
    const test::TempFolder folder;
    const std::string atlas = R"([{"file": "page", "width": 100, "height": 200, "repeats": false, "sprites": {
        "star": {"pixels": [25, 50, 50, 100], "size": [25, 50], "slice": [0, 0, 0, 0]}}}])";
    folder.Write("Art/ui.json", atlas);
    folder.Write("Art/match.json", atlas);
    const Resources resources(folder.Path());

    // No file "page" was written, so the lookup would fail if it tried to read the pixels.
    const Sprite& star = resources.GetSprite("star");
    // Left is 25 / 100 = 0.25 and right 75 / 100 = 0.75. The lower edge comes first, 150 / 200 =
    // 0.75, and then the upper, 50 / 200 = 0.25.
    EXPECT_EQ(star.uv, (Rect{{0.25f, 0.75f}, {0.75f, 0.25f}}));
    EXPECT_EQ(resources.FindSprite(Atlas::Interface, "star"), &star);
    EXPECT_THAT(resources.FindSprite(Atlas::Match, "star"), testing::AllOf(testing::NotNull(), testing::Ne(&star)));
    EXPECT_EQ(resources.FindSprite(Atlas::Backdrops, "star"), nullptr);
    EXPECT_THAT([&] { resources.GetSprite("moon"); }, ThrowsNaming("moon"));
}

TEST(Resources, NamesADamagedFile) {
    const test::TempFolder folder;
    folder.Write("Art/match.json", R"([{"file": 3}])");
    EXPECT_THAT([&] { Resources resources(folder.Path()); }, ThrowsNaming("match.json"));

    Bitmap::Transparent(8, 8).Save(folder / "page");
    const Texture texture(folder / "page", 8, 8);
    EXPECT_EQ(texture.LoadPixels(), Bitmap::Transparent(8, 8));
    const std::string bytes = folder.Read("page");
    for (const std::string& damaged : {std::string(), bytes.substr(0, bytes.size() - 1), "\xFF\xFF" + bytes}) {
        folder.Write("page", damaged);
        // The texture was made before the damage, so LoadPixels has to read the file again at each
        // call to notice it.
        EXPECT_THAT([&] { texture.LoadPixels(); }, ThrowsNaming("page"));
    }
}

}  // namespace
}  // namespace engine
