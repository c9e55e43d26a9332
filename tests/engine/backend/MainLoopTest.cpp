#include "engine/backend/MainLoop.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <link.h>

#include <csignal>
#include <string_view>

#include "engine/backend/SdlAudioDevice.h"
#include "engine/backend/Window.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Environment.h"
#include "tests/support/Files.h"

namespace engine {
namespace {

/// The window's graphics driver is unloaded when the window goes, and what it keeps for the life of the process would
/// then be reported as a leak from an unknown place. Kept loaded, it is known by name and passed over.
void KeepGraphicsDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (std::string_view(info->dlpi_name).ends_with("_dri.so")) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void PushWindowEvent(SDL_WindowEventID what) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

/// Notes what reaches the game. After the first frame it minimises the window, and then terminates the process.
struct Witness final : Component {
    void Update() override {
        if (!heard.empty()) return;
        const Input& input = Engine::Current().input();
        heard.emplace_back(input.WasPressed(Key::Back) ? "back" : "no key");
        heard.emplace_back(input.IsHeld(Key::MouseLeft) ? "press" : "no press");
        pointer = input.PointerPosition();
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    }

    void OnApplicationPause(bool paused) override {
        heard.emplace_back(paused ? "background" : "foreground");
        if (paused) {
            PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        } else {
            std::raise(SIGTERM);
        }
    }

    void OnApplicationQuit() override { heard.emplace_back("quit"); }

    std::vector<std::string> heard;
    Vec2 pointer{0};
};

TEST(MainLoop, PassesOnInputAndLifeCycleAndEndsCleanlyOnASignal) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Window window({.title = "test"});
    KeepGraphicsDriverLoaded();
    SdlAudioDevice audio;
    const test::TempFolder folder;
    Resources resources(folder.Path());
    Preferences preferences;
    ScriptedEnvironment environment;
    Engine engine({resources, preferences, environment, &audio});
    const auto& witness = engine.SceneRoot().AddChild("witness").Add<Witness>();

    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    MainLoop(engine, window, audio).Run();

    EXPECT_THAT(witness.heard, testing::ElementsAre("back", "press", "background", "foreground", "quit"));
    const Vec2 screen = engine.ScreenSize();
    EXPECT_NEAR(screen.x / screen.y, 640.f / 1136, 0.01f);
    EXPECT_EQ(witness.pointer, Vec2(10.5f, screen.y - 20.5f));
}

}  // namespace
}  // namespace engine
