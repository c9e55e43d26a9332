/*
 * Maps component names to the functions that create them. The ComponentKind constructor adds to
 * one shared table, and Template::Build looks up each capitalised key in it with Find.
 */
#include <map>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Ribbon.h"
#include "engine/render/Silhouette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stack.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

std::map<std::string_view, ComponentKind::Factory>& Kinds() {
    // A static inside a function is built at its first use, so a registration that runs during
    // static initialisation finds the table ready, whatever the order of the sources.
    static std::map<std::string_view, ComponentKind::Factory> kinds;
    return kinds;
}

}  // namespace

ComponentKind::ComponentKind(std::string_view name, Factory factory) {
    // emplace keeps the first factory when a name is registered twice. The table holds a view of
    // the name, not a copy, so the text must live as long as the table is used.
    Kinds().emplace(name, factory);
}

ComponentKind::Factory ComponentKind::Find(std::string_view name) {
    const auto found = Kinds().find(name);
    // Null means an unknown name; Template::Build turns it into an error that names the place.
    return found == Kinds().end() ? nullptr : found->second;
}

// The engine's own components are registered here, since the linker leaves out sources that nothing refers to.
REGISTER_COMPONENT(Animator);
REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Camera);
REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(ClipRect);
REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(Mask);
REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(ParticleSystem);
REGISTER_COMPONENT(RecyclingGrid);
REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(Silhouette);
REGISTER_COMPONENT(SkeletonAnimation);
REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(Stack);
REGISTER_COMPONENT(Text);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(TrailRenderer);

}  // namespace engine
