/*
 * Fills sprite slots by putting a skin's name into their patterns, on creation and at each
 * `SetSkin`, and can loop a starting animation on enabling.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/templates/Props.h"

namespace engine {

void SkeletonAnimation::SetSkin(std::string_view skin) {
    m_skin = skin;
    for (const Slot& slot : m_slots) {
        std::string name = slot.pattern;
        // Skin "fox" turns "{}_arm" into "fox_arm"; a pattern without "{}" is used as it is.
        if (const auto gap = name.find("{}"); gap != std::string::npos) name.replace(gap, 2, m_skin);
        slot.graphic->SetSprite(name);
    }
}

void SkeletonAnimation::Configure(const Props& props) {
    ClipPlayer::Configure(props);
    props.Read("start", startingAnimation);
    props.Read("playOnEnable", m_playOnEnable);
    props.Read("skin", m_skin);
    if (const Props* skinned = props.Find("skinned")) {
        for (const Props& slot : skinned->Items()) {
            m_slots.push_back({&node().Child<SpriteGraphic>(slot.Key()), slot.As<std::string>()});
        }
    }
}

void SkeletonAnimation::OnCreate() {
    // Comes before the base call, which records the sprites as the set-up pose. `SetSkin` assigns
    // to `m_skin`, so it gets a copy, not a view into the string being overwritten.
    if (!m_skin.empty()) SetSkin(std::string(m_skin));
    ClipPlayer::OnCreate();
}

void SkeletonAnimation::OnEnable() {
    if (m_playOnEnable) SetAnimation(0, startingAnimation, true);
}

}  // namespace engine
