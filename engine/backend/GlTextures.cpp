/*
 * Keeps a map from pictures to their GL textures, filled on first use. Both Bind methods look for
 * a copy, make one if there is none, and leave it bound to the active unit. Each use stamps the
 * copy with m_frame, from which DropOne tells what is idle. EndFrame must therefore come once
 * after all of a frame's drawing.
 */
#include "engine/backend/GlTextures.h"

#include <GLES3/gl3.h>

#include <bit>

#include "engine/render/DistanceField.h"
#include "engine/resources/Texture.h"

namespace engine {
namespace {

/// Any smaller, and the neighbours in an atlas would bleed into each other.
constexpr int kMipLevels = 3;

// Counted in calls of EndFrame, 1800 of them, and not in seconds.
constexpr std::uint64_t kIdleFramesBeforeDrop = std::uint64_t{60} * 30;

/// For the copies that are neither kept nor in the present frame.
constexpr std::size_t kIdleBytesAllowed = 24 << 20;

void SetSampling(GLint minify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GlTextures::~GlTextures() {
    for (const auto& [key, copy] : m_copies) glDeleteTextures(1, &copy.name);
}

void GlTextures::Bind(const Texture& texture) {
    const Key key{Kind::Texture, texture.Id()};
    if (BindExisting(key)) return;

    const Bitmap image = texture.LoadPixels();
    // GL refuses more levels than the size allows. A picture 2 by 1 can have two, while one 256
    // wide could have nine and gets three.
    const auto possibleLevels =
        static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(image.width, image.height))));
    BindNew(key, image.pixels.size());
    glTexStorage2D(GL_TEXTURE_2D, std::min(kMipLevels, possibleLevels), GL_RGBA8, image.width, image.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GlTextures::Bind(const DistanceField& field) {
    const Key key{Kind::Field, field.Id()};
    Copy* copy = BindExisting(key);
    if (!copy) {
        copy = &BindNew(key, std::size_t{DistanceField::kSize} * DistanceField::kSize);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, DistanceField::kSize, DistanceField::kSize);
        // The single stored channel is red, but the fragment shader takes the shape from alpha.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
    // Sends just the patches added since the last time: with 3 of 5 sent, the last two go now, and
    // a new copy gets them all. This relies on patches only ever being appended.
    for (const DistanceField::Patch& patch : field.Patches().subspan(copy->patches)) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.size.x, patch.size.y, GL_RED,
                        GL_UNSIGNED_BYTE, patch.values.data());
    }
    copy->patches = field.Patches().size();
}

void GlTextures::Keep(const Texture& texture) {
    Bind(texture);
    m_copies.at({Kind::Texture, texture.Id()}).kept = true;
}

void GlTextures::EndFrame() {
    while (DropOne()) {
    }
    // Counted up only after the dropping, so that copies used in the frame just drawn still match
    // m_frame and are spared.
    ++m_frame;
}

GlTextures::Copy* GlTextures::BindExisting(Key key) {
    const auto entry = m_copies.find(key);
    if (entry == m_copies.end()) return nullptr;
    glBindTexture(GL_TEXTURE_2D, entry->second.name);
    entry->second.lastFrame = m_frame;
    return &entry->second;
}

// The key must not be in the map yet, or the name of its old texture would be lost undeleted.
// Going through BindExisting also stamps the new copy with the present frame.
GlTextures::Copy& GlTextures::BindNew(Key key, std::size_t bytes) {
    Copy& copy = m_copies[key] = {.bytes = bytes};
    glGenTextures(1, &copy.name);
    return *BindExisting(key);
}

/// Drops the copy that has been idle for longest, if it is due.
bool GlTextures::DropOne() {
    std::size_t idleBytes = 0;
    auto oldest = m_copies.end();
    for (auto entry = m_copies.begin(); entry != m_copies.end(); ++entry) {
        const Copy& copy = entry->second;
        if (copy.kept || copy.lastFrame == m_frame) continue;
        idleBytes += copy.bytes;
        if (oldest == m_copies.end() || copy.lastFrame < oldest->second.lastFrame) oldest = entry;
    }
    if (oldest == m_copies.end()) return false;
    // Too many idle bytes make the oldest copy go whatever its age. With idle copies of 10, 10 and
    // 8 MiB the oldest goes, and the remaining 18 MiB stay until their time is up.
    if (idleBytes <= kIdleBytesAllowed && m_frame - oldest->second.lastFrame < kIdleFramesBeforeDrop) return false;
    glDeleteTextures(1, &oldest->second.name);
    m_copies.erase(oldest);
    return true;
}

}  // namespace engine
