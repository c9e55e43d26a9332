/*
 * Owns the node tree and the services, and drives them one frame at a time. `Step` delivers input,
 * runs component hooks and scheduler phases in a fixed order, and leaves doomed nodes and a change
 * of scene to the end. Nodes and components reach the engine through `s_current`, so it must stay
 * set while the tree is torn down.
 */
#include "engine/scene/Engine.h"

#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/ClassWide.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/UpdateLists.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/Tweener.h"

namespace engine {

Engine::Engine(EngineConfig config)
    : m_config(config),
      m_rulesRandom(config.seed),
      m_looksRandom(~config.seed),
      m_templates(std::make_unique<TemplateLibrary>(config.resources)),
      m_input(std::make_unique<Input>()),
      m_updates(std::make_unique<UpdateLists>()),
      m_scheduler(std::make_unique<Scheduler>()),
      m_tweener(std::make_unique<Tweener>()),
      m_drawer(std::make_unique<SceneDrawer>()),
      m_root(std::make_unique<Node>("root")),
      m_sceneRoot(&m_root->AddChild("scene")),
      m_persistentRoot(&m_root->AddChild("persistent")) {
    // Throwing here skips the destructor, so the engine that already exists remains the current
    // one.
    if (s_current) throw std::logic_error("there can be only one engine at a time");
    s_current = this;
    ++Epochs::engine;
    ++Epochs::scene;
}

Engine::~Engine() {
    DestroyNow(*m_sceneRoot);
    DestroyNow(*m_persistentRoot);
    s_current = nullptr;
    ++Epochs::engine;
    ++Epochs::scene;
}

void Engine::Step() {
    ++m_frame;
    m_input->Deliver();
    m_updates->RunFirstFrames();
    m_scheduler->Run(Wait::Phase::FixedStep);
    m_updates->RunUpdates();
    m_scheduler->Run(Wait::Phase::Routines);
    m_tweener->Advance();
    m_updates->RunAnimations();
    m_updates->RunLateUpdates();
    m_scheduler->Run(Wait::Phase::EndOfFrame);
    DestroyDoomed();
    if (m_nextScene) ChangeScene();
}

void Engine::Draw(DrawList& list) {
    m_drawer->Draw(*m_root, list);
}

Camera* Engine::CameraOf(Layer layer) const {
    const auto found = std::ranges::find(m_cameras, layer, &Camera::layer);
    return found == m_cameras.end() ? nullptr : *found;
}

void Engine::SetScreenSize(glm::ivec2 pixels) {
    m_config.screenSize = glm::max(pixels, 1);
}

void Engine::SetLandscape(bool landscape) {
    m_landscape = landscape;
    glm::ivec2& size = m_config.screenSize;
    // A 640 by 1136 screen becomes 1136 by 640 for landscape; one that already has the right shape
    // is left alone.
    if ((size.x > size.y) != landscape) std::swap(size.x, size.y);
}

void Engine::SetInBackground(bool inBackground) {
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    for (Component* component : m_root->AllComponents()) {
        if (component->IsLive()) component->OnApplicationPause(inBackground);
    }
}

void Engine::UnloadUnusedAssets() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Engine::NotifyQuit() {
    if (std::exchange(m_quitNotified, true)) return;
    for (Component* component : m_root->AllComponents()) component->OnApplicationQuit();
}

void Engine::DestroyDoomed() {
    // By index and with the size read afresh, because an `OnDestroy` hook may doom further nodes;
    // they go in this same pass.
    for (std::size_t i = 0; i < m_doomed.size(); ++i) {
        if (Node* node = m_doomed[i]) DestroyNow(*node);
    }
    m_doomed.clear();
}

void Engine::DestroyNow(Node& node) {
    // Disable hooks run first, while the whole subtree is still attached and alive.
    node.SetActive(false);
    for (Component* component : node.AllComponents()) {
        // Only components whose `OnCreate` has finished get the matching `OnDestroy`.
        if (component->m_ready) component->OnDestroy();
    }
    // Collected again, since the hooks above may have changed the subtree or started new work.
    for (Component* component : node.AllComponents()) {
        component->StopAllRoutines();
        component->CancelInvokes();
    }
    // The returned owner is dropped at once, which frees the node and everything below it.
    node.Detach();
}

// The new scene has its first-frame hooks at once, so that it is never drawn unprepared.
void Engine::ChangeScene() {
    // The request is cleared before any hook runs, so a `LoadScene` from the new scene's hooks is
    // kept for the end of the next frame.
    m_sceneName = *std::exchange(m_nextScene, std::nullopt);
    const Template& scene = Template::Load("Scenes/" + m_sceneName);
    DestroyNow(*m_sceneRoot);
    ++Epochs::scene;
    m_sceneRoot = &m_root->AddChild("scene");
    // `AddChild` appends, which would put the scene behind the persistent root; index 0 restores
    // the constructor's order.
    m_sceneRoot->SetSiblingIndex(0);
    scene.Instantiate(*m_sceneRoot);
    m_updates->RunFirstFrames();
}

}  // namespace engine
