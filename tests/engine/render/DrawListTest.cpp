/*
 * Counts the draw calls and indices that a list needs, without drawing anything. The view of 100
 * by 100 units decides what is a backdrop and what is out of sight.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/render/DistanceField.h"
#include "engine/resources/Texture.h"

namespace engine {
namespace {

class DrawListTest : public testing::Test {
protected:
    DrawListTest() {
        for (int i = 0; i < 5; ++i) textures.emplace_back(Bitmap::Transparent(1, 1));
        list.SetView({{0, 0}, {100, 100}});
    }

    void Add(int texture, Rect area = {{0, 0}, {10, 10}}, Paint paint = {}) {
        list.AddQuad(&textures[texture], {}, area, {}, paint);
    }

    // Declared before the list, which is handed their addresses, so the textures outlive it.
    std::deque<Texture> textures;
    DrawList list;
};

TEST_F(DrawListTest, OnlyAFifthPictureNeedsAnotherDrawCall) {
    const DistanceField glyphs;
    for (int round = 0; round < 10; ++round) {
        Add(0);
        Add(1, {{0, 0}, {5, 5}}, {.additive = true});
        Add(2, {{0, 0}, {5, 5}}, {.flat = 1});
        list.AddQuad(nullptr, {}, {{0, 0}, {100, 100}}, {}, {});
        list.AddContour(glyphs, {}, {{0, 0}, {5, 5}}, {}, {}, kWhite);
    }
    // Textures 0 to 2 and the glyph sheet make four pictures, and the plain quad needs none.
    // Texture 3 is the fifth.
    EXPECT_EQ(list.DrawCalls(), 1);
    Add(3);
    EXPECT_EQ(list.DrawCalls(), 2);
}

TEST_F(DrawListTest, ABackdropIsSampledAlone) {
    Add(0);
    Add(1, {{0, 0}, {100, 100}});
    Add(0);
    // The last shape cannot join the first one's call, or it would end up beneath the backdrop.
    ASSERT_EQ(list.DrawCalls(), 3);
    EXPECT_EQ(list.Batches()[1].pictureCount, 1);
}

TEST_F(DrawListTest, WhatCannotBeSeenIsLeftOut) {
    Add(0, {{101, 0}, {110, 10}});
    Add(0, {{0, 0}, {10, 10}}, {kTransparent});
    list.PushClip({{50, 50}, {60, 60}});
    Add(0);
    list.PopClip();
    EXPECT_EQ(list.DrawCalls(), 0);

    // Turned, its corner reaches into the view.
    list.AddQuad(nullptr, Affine::From({-6, 50, 0}, 45, Vec2(1)), Rect::Around({0, 0}, {10, 10}), {}, {});
    // Unturned, the square would end at x = -1. Its turned corner reaches -6 + 7.07 = 1.07, and
    // six indices make one quad.
    EXPECT_EQ(list.Indices().size(), 6u);
}

}  // namespace
}  // namespace engine
