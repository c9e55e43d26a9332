/*
 * Checks the order in which AtlasManager searches the atlases for a sprite name. Each test name is
 * picked from the art itself, as one that a single atlas holds, so a hit or a miss tells which
 * atlases were searched.
 */
#include <ranges>

#include "engine/resources/Resources.h"
#include "screens/widgets/AtlasManager.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

class AtlasManagerTest : public GameTest {
protected:
    AtlasManagerTest() { Boot(); }

    static AtlasManager& Atlases() { return *AtlasManager::Instance(); }
    const Resources& Art() { return engine().resources(); }

    /// A sprite of that atlas that no other has.
    std::string OnlyIn(Atlas atlas) {
        for (const std::string& name : Art().SpriteNames(atlas)) {
            // A name qualifies only if the search without an atlas finds this very sprite and
            // neither of the other two atlases knows the name.
            if (Art().FindSprite(name) == Art().FindSprite(atlas, name)) {
                const auto others = {Atlas::Interface, Atlas::Match, Atlas::Backdrops};
                if (std::ranges::none_of(others, [&](Atlas other) {
                        return other != atlas && Art().FindSprite(other, name) != nullptr;
                    }))
                    return name;
            }
        }
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and an empty name returned.
        ADD_FAILURE() << "no sprite of its own in atlas " << static_cast<int>(atlas);
        return {};
    }
};

TEST_F(AtlasManagerTest, TheInterfaceAtlasIsSearchedFirstThenTheBoardsAndNeverTheBackdrops) {
    const std::string ui = OnlyIn(Atlas::Interface), match = OnlyIn(Atlas::Match), backdrop = OnlyIn(Atlas::Backdrops);
    EXPECT_EQ(Atlases().GetSprite(ui), Art().FindSprite(Atlas::Interface, ui));
    EXPECT_EQ(Atlases().GetSprite(match), Art().FindSprite(Atlas::Match, match));
    // The equality above would also hold if both lookups gave null.
    EXPECT_NE(Atlases().GetSprite(match), nullptr);
    EXPECT_EQ(Atlases().GetSprite(backdrop), nullptr) << backdrop;
    EXPECT_EQ(Atlases().GetSprite("no_such_sprite"), nullptr);
    EXPECT_EQ(Atlases().GetSprite(""), nullptr);

    // Whichever is set as the interface atlas is searched first.
    Atlases().m_uiAtlas = Atlas::Backdrops;
    EXPECT_NE(Atlases().GetSprite(backdrop), nullptr);
    EXPECT_NE(Atlases().GetSprite(match), nullptr);
    // The chosen atlas replaces Interface rather than being added before it, while Match stays
    // second in line.
    EXPECT_EQ(Atlases().GetSprite(ui), nullptr);

    Atlases().m_uiAtlas.reset();
    EXPECT_EQ(Atlases().GetSprite(match), nullptr) << "with no interface atlas set, not even the board's sprites";
    EXPECT_EQ(Atlases().GetSprite(ui), nullptr);
}

}  // namespace
}  // namespace game
