#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace engine {

class AudioDevice;
class Camera;
class DrawList;
class Environment;
class Input;
class Preferences;
class Resources;
class SceneDrawer;
class Scheduler;
class TemplateLibrary;
class Tweener;
class UpdateLists;

/// What is drawn by which camera. Everything below a `Canvas` is interface, and lies over the world.
enum class Layer { World, Interface };

enum class MemoryUsage { Low, Medium, High, Critical };

/// Everything that the engine is given from outside. It must all outlive the engine.
struct EngineConfig {
    Resources& resources;
    Preferences& preferences;
    Environment& environment;
    AudioDevice* audio = nullptr;  ///< None plays silently.
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{640, 1136};
    bool looks = true;  ///< False skips work that can only be seen, such as particles. The game is the same.
};

/// One running game: the scene and the frame that drives it. There is at most one at a time, and one process can
/// build and tear down any number in turn.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();

    static Engine& Current() { return *s_current; }
    static bool Exists() { return s_current != nullptr; }

    Resources& resources() const { return m_config.resources; }
    Preferences& preferences() const { return m_config.preferences; }
    Environment& environment() const { return m_config.environment; }
    AudioDevice* audio() const { return m_config.audio; }
    Input& input() const { return *m_input; }
    TemplateLibrary& templates() const { return *m_templates; }
    Scheduler& scheduler() const { return *m_scheduler; }
    Tweener& tweener() const { return *m_tweener; }

    /// Advances the game by one frame.
    void Step();
    /// Replaces the content of `list` with the present picture.
    void Draw(DrawList& list);
    bool HasLooks() const { return m_config.looks; }

    /// At the end of the frame, replaces the scene by the template "Scenes/" + `name`.
    void LoadScene(std::string name) { m_nextScene = std::move(name); }
    const std::string& SceneName() const { return m_sceneName; }
    /// The parent of all that ends with the scene.
    Node& SceneRoot() const { return *m_sceneRoot; }
    /// The parent of all that survives a change of scene.
    Node& PersistentRoot() const { return *m_persistentRoot; }
    /// The parent of those two.
    Node& Root() const { return *m_root; }

    /// The layer's live camera, if it has one.
    Camera* CameraOf(Layer layer) const;
    /// In pixels.
    glm::ivec2 ScreenSize() const { return m_config.screenSize; }
    void SetScreenSize(glm::ivec2 pixels);
    /// Turns the screen on its side, or upright again. A window follows before the next picture.
    void SetLandscape(bool landscape);
    bool IsLandscape() const { return m_landscape; }

    /// Tells every component that the application has gone to, or come back from, the background.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return m_inBackground; }

    /// Asks whoever drives the frames to stop.
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }
    /// Runs every component's quit hook, once. Tearing the engine down without it is what a killed process does.
    void NotifyQuit();

    /// Lets go of what was loaded and is no longer used. Music and the graphics card's pictures go by themselves once
    /// nothing plays or draws them; what is left is the memory that the scene has freed, which goes back to the system
    /// instead of lying idle between the blocks still in use. Meant for quiet moments, such as the start of a stage.
    static void UnloadUnusedAssets();

    Event<MemoryUsage> memoryUsageChanged;

private:
    friend class Camera;
    friend class Component;
    friend class Node;
    friend class Random;
    friend struct Time;

    void DestroyDoomed();
    static void DestroyNow(Node& node);
    void ChangeScene();

    static inline Engine* s_current = nullptr;

    EngineConfig m_config;
    Random m_rulesRandom;
    Random m_looksRandom;
    std::int64_t m_frame = 0;
    std::unique_ptr<TemplateLibrary> m_templates;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<UpdateLists> m_updates;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<Tweener> m_tweener;
    std::unique_ptr<SceneDrawer> m_drawer;
    std::unique_ptr<Node> m_root;
    Node* m_sceneRoot;
    Node* m_persistentRoot;
    std::vector<Camera*> m_cameras;
    std::vector<Handle<Node>> m_doomed;
    std::vector<Component*> m_touched;  ///< A stack shared by nested changes of activity.
    std::string m_sceneName;
    std::optional<std::string> m_nextScene;
    bool m_landscape = false;
    bool m_inBackground = false;
    bool m_quitRequested = false;
    bool m_quitNotified = false;
};

}  // namespace engine
