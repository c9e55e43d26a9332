/*
 * Both sources live in the current engine, so a draw advances that engine's state.
 */
#include "engine/base/Random.h"

#include "engine/scene/Engine.h"

namespace engine {

Random& Random::Rules() {
    return Engine::Current().m_rulesRandom;
}

Random& Random::Looks() {
    return Engine::Current().m_looksRandom;
}

}  // namespace engine
