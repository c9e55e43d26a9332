/*
 * Brings the common engine headers together and lets game code use engine names unqualified. The
 * classes declared below are names only: a file that uses their members must include their own
 * headers.
 */
#pragma once

// The engine's everyday vocabulary, for all game code.

#include "engine/base/ClassWide.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/templates/Template.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Image;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {
using namespace engine;
}
