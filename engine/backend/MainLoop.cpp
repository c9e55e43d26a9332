/*
 * Runs the game on one thread until it asks to quit. Each round waits for the clock, passes SDL's
 * events to the engine and its input, runs the steps that are due, then draws and presents one
 * picture. m_lastInput links the two ends: events set it, and the clock reads it to choose how
 * long to wait. In the background the round ends after the events, with neither steps nor
 * pictures.
 */
#include "engine/backend/MainLoop.h"

#include <SDL.h>

#include <optional>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/backend/FrameClock.h"
#include "engine/backend/SdlAudioDevice.h"
#include "engine/backend/Window.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

/// A signal does not end the wait for an event, so the wait must end by itself.
constexpr int kBackgroundNapMilliseconds = 250;

// Given to the pointer when the mouse leaves, so that it does not seem to rest where it crossed
// the window's edge.
const Vec2 kOffScreen{-1e4f};

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LCTRL: return Key::LeftCtrl;
        default: return std::nullopt;
    }
}

}  // namespace

MainLoop::MainLoop(Engine& engine, Window& window, SdlAudioDevice& audio)
    : m_engine(engine), m_window(window), m_audio(audio) {
    for (const Atlas atlas : {Atlas::Interface, Atlas::Match}) {
        // The pages are held by address, so they must stay where they are until uploaded.
        // UploadOnePage takes from the back, which puts those of the match first.
        for (const Texture& page : engine.resources().Pages(atlas)) m_pagesToUpload.push_back(&page);
    }
    // The outputs that were there from the start are announced too.
    SDL_FlushEvent(SDL_AUDIODEVICEADDED);
}

void MainLoop::Run() {
    FrameClock clock(FrameClock::Clock::now());
    while (!m_engine.IsQuitRequested()) {
        // After a long rest this wakes one step later, and two steps are then due, which keeps the
        // game's speed.
        std::this_thread::sleep_until(clock.NextPicture(m_lastInput));
        FitScreen();
        TakeEvents();
        if (m_engine.IsInBackground()) {
            // Without an event to fill, SDL leaves the one that ended the wait in the queue, where
            // TakeEvents finds it in the next round.
            SDL_WaitEventTimeout(nullptr, kBackgroundNapMilliseconds);
            // Time spent in the background is not owed; with the old clock, the return would begin
            // with a burst of steps.
            clock = FrameClock(FrameClock::Clock::now());
            continue;
        }
        const int steps = clock.TakeDueSteps(FrameClock::Clock::now());
        // A step may ask to quit, and the rest of those due are then left out.
        for (int step = 0; step < steps && !m_engine.IsQuitRequested(); ++step) m_engine.Step();
        FitScreen();  // The steps may have turned it.
        m_engine.Draw(m_picture);
        m_window.Present(m_picture);
        UploadOnePage();
    }
    m_engine.NotifyQuit();
}

void MainLoop::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

void MainLoop::Take(const SDL_Event& event) {
    // This first switch only notes that the player is active. Releases and window events do not
    // count.
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_FINGERDOWN: m_lastInput = FrameClock::Clock::now(); break;
        default: break;
    }
    switch (event.type) {
        case SDL_QUIT: m_engine.RequestQuit(); break;
        case SDL_WINDOWEVENT: TakeWindowEvent(event); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TakeMouseEvent(event); break;
        case SDL_MOUSEWHEEL: m_engine.input().TurnWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: TakeKeyEvent(event); break;
        case SDL_TEXTINPUT: m_engine.input().Type(event.text.text); break;
        case SDL_APP_LOWMEMORY: m_engine.memoryUsageChanged.Raise(MemoryUsage::Critical); break;
        case SDL_AUDIODEVICEADDED:
        case SDL_AUDIODEVICEREMOVED:
            // Microphones come and go through the same events and do not matter here.
            if (!event.adevice.iscapture) Audio::Current().deviceChanged.Raise();
            break;
        default: break;
    }
}

void MainLoop::TakeWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetInBackground(false); break;
        case SDL_WINDOWEVENT_LEAVE:
            // With a button held the pointer stays, since a drag may go on outside the window.
            if (SDL_GetMouseState(nullptr, nullptr) == 0) m_engine.input().PlacePointer(kOffScreen);
            break;
        default: break;
    }
}

/// The first finger on a touch screen arrives here as a mouse too.
void MainLoop::TakeMouseEvent(const SDL_Event& event) {
    Input& input = m_engine.input();
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 point = m_window.ToViewport(event.motion.x, event.motion.y);
        // Motion with a button held is a drag, which the input is told of differently from a
        // pointer that merely hovers.
        if (event.motion.state == 0) {
            input.PlacePointer(point);
        } else {
            input.MovePointer(point);
        }
        return;
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The place must be set before the key goes down: a finger may land far from the last known
    // point with no motion in between.
    if (down) input.PlacePointer(m_window.ToViewport(event.button.x, event.button.y));
    if (event.button.button == SDL_BUTTON_LEFT) input.SetKey(Key::MouseLeft, down);
    if (event.button.button == SDL_BUTTON_RIGHT) input.SetKey(Key::MouseRight, down);
}

void MainLoop::TakeKeyEvent(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode code = event.key.keysym.sym;
    // Without this, holding F11 would switch full screen back and forth.
    if (event.key.repeat) return;
    if (down && code == SDLK_F11) m_window.SetFullScreen(!m_window.IsFullScreen());
    if (const auto key = KeyOf(code)) m_engine.input().SetKey(*key, down);
}

void MainLoop::SetInBackground(bool inBackground) {
    // SDL may report one change through several events, such as shown and restored, and the audio
    // and the engine should hear of it once.
    if (inBackground == m_engine.IsInBackground()) return;
    m_audio.Suspend(inBackground);
    m_engine.SetInBackground(inBackground);
}

/// A page takes a whole frame's time, which is not missed behind the first still picture but would be during play.
void MainLoop::UploadOnePage() {
    if (m_pagesToUpload.empty()) return;
    // This also binds the page to the active texture unit, which disturbs nothing, as each batch
    // binds its own pictures before it draws.
    m_window.Renderer().Textures().Keep(*m_pagesToUpload.back());
    m_pagesToUpload.pop_back();
}

void MainLoop::FitScreen() {
    // The orientation comes first because the viewport read below may depend on it. The engine
    // hears of the size only when it differs.
    m_window.SetLandscape(m_engine.IsLandscape());
    const glm::ivec2 size(m_window.Viewport().Size());
    if (size != m_engine.ScreenSize()) m_engine.SetScreenSize(size);
}

}  // namespace engine
