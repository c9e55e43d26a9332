#pragma once

#include <chrono>
#include <vector>

#include "engine/render/DrawList.h"

union SDL_Event;

namespace engine {

class Engine;
class SdlAudioDevice;
class Window;

/// Drives an engine in a window: hands it the system's events, steps it sixty times a second, draws it, and sleeps in
/// between; after a while without the player's input it draws every other step. A minimised game is in the background
/// and stands still. Escape is the back key; F11 switches full screen.
class MainLoop {
public:
    /// `audio` is the device that the engine was given.
    MainLoop(Engine& engine, Window& window, SdlAudioDevice& audio);

    /// Returns, with the quit hooks run, when the game asks to quit, the window is closed, or SIGINT or SIGTERM
    /// arrives.
    void Run();

private:
    void TakeEvents();
    void Take(const SDL_Event& event);
    void TakeWindowEvent(const SDL_Event& event);
    void TakeMouseEvent(const SDL_Event& event);
    void TakeKeyEvent(const SDL_Event& event);
    void SetInBackground(bool inBackground);
    void UploadOnePage();
    void FitScreen();

    Engine& m_engine;
    Window& m_window;
    SdlAudioDevice& m_audio;
    DrawList m_picture;
    std::vector<const Texture*> m_pagesToUpload;
    std::chrono::steady_clock::time_point m_lastInput = std::chrono::steady_clock::now();
};

}  // namespace engine
