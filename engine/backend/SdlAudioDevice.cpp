#include "engine/backend/SdlAudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kFirstBufferSamples = 1024;

void FillBuffer(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<Vec2*>(bytes), static_cast<std::size_t>(size) / sizeof(Vec2)});
}

/// ALSA's complaints, in its own form.
[[gnu::format(printf, 5, 0)]] void LogAlsaComplaint(const char* file, int line, const char* function, int error,
                                                    const char* format, va_list arguments) {
    std::array<char, 512> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    Log::Info(fmt::format("ALSA lib {}:{}:({}) {}{}", file ? file : "", line, function ? function : "", text.data(),
                          error != 0 ? fmt::format(": {}", std::strerror(std::abs(error))) : ""));
}

/// Without a sound card ALSA writes eight lines of its own to standard error, ahead of our one warning; they go to the
/// log's information instead, shown with the rest of it by `--verbose`. The handler is this thread's, on which the
/// device is opened, and ALSA still silences what it means to. The library is loaded here if SDL has not loaded it
/// yet, and kept, so that SDL finds it with the handler set.
void QuietAudioLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, va_list);
    static bool done = false;
    if (std::exchange(done, true)) return;
    void* library = ::dlopen("libasound.so.2", RTLD_LAZY);
    if (!library) return;  // Then there is no one to quiet.
    const auto setHandler = reinterpret_cast<Handler (*)(Handler)>(::dlsym(library, "snd_lib_error_set_local"));
    if (setHandler) setHandler(&LogAlsaComplaint);
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    QuietAudioLibrary();
    m_hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_hasDriver) TellIfSilent(SDL_GetError());
    Reset(kFirstBufferSamples);
}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
    if (m_hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlAudioDevice::Play(const AudioClip& clip, VoiceSettings settings, float fromSeconds) {
    // Only a loop could still be playing by the time that an output is plugged in.
    if (m_output == 0 && !settings.loop) return 0;
    const VoiceId voice = Mixer::Play(clip, settings, fromSeconds);
    KeepUpWithoutOutput();
    return voice;
}

void SdlAudioDevice::Change(VoiceId voice, VoiceSettings settings) {
    Mixer::Change(voice, settings);
    KeepUpWithoutOutput();
}

void SdlAudioDevice::Stop(VoiceId voice) {
    Mixer::Stop(voice);
    KeepUpWithoutOutput();
}

void SdlAudioDevice::Reset(int bufferSamples) {
    Close();
    if (!m_hasDriver) return;
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = static_cast<Uint16>(bufferSamples);
    format.callback = FillBuffer;
    format.userdata = static_cast<Mixer*>(this);
    m_output = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (m_output == 0) TellIfSilent(SDL_GetError());
    if (const char* driver = SDL_GetCurrentAudioDriver(); driver && std::string_view(driver) == "dummy")
        TellIfSilent("the audio driver is SDL's dummy");
    Suspend(m_suspended);
}

void SdlAudioDevice::Suspend(bool suspended) {
    m_suspended = suspended;
    if (m_output != 0) SDL_PauseAudioDevice(m_output, suspended);
}

void SdlAudioDevice::Close() {
    if (m_output != 0) SDL_CloseAudioDevice(m_output);
    m_output = 0;
}

/// With no output nobody else takes the orders, or lets stopped voices fade away.
void SdlAudioDevice::KeepUpWithoutOutput() {
    if (m_output != 0) return;
    std::array<Vec2, 256> unheard;
    Mix(unheard);
}

/// A player who hears nothing is told why once, at any verbosity; the game goes on silently.
void SdlAudioDevice::TellIfSilent(const std::string& why) {
    if (std::exchange(m_toldSilent, true)) return;
    Log::Warning(fmt::format("no audio device, so there is no sound ({})", why.empty() ? "no reason given" : why));
}

}  // namespace engine
