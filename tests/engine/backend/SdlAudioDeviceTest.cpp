#include "engine/backend/SdlAudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Files.h"
#include "engine/resources/Resources.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Files.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// A game without a way to be heard still runs; the player is told once why it is silent, however often the output is
// looked for again (a plugged or pulled loudspeaker resets it).
TEST(SdlAudioDevice, WithoutAnOutputSaysSoOnceAndPlaysOnSilently) {
    const Resources resources(test::SourceFolder() / "Assets");
    const AudioClip clip(resources, "clips/coin");
    for (const char* driver : {"dummy", "no_such_driver"}) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        test::CapturedLog log;
        SdlAudioDevice device;
        device.Reset(512);
        device.Reset(1024);
        device.Play(clip, {}, 0);
        device.Play(clip, {.loop = true}, 0);
        const std::string said = log.Take();
        EXPECT_THAT(said, HasSubstr("no audio device, so there is no sound")) << driver;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

/// What is written to standard error itself, below any stream, while it lives.
class CapturedStandardError {
public:
    explicit CapturedStandardError(const std::filesystem::path& file)
        : m_file(file), m_saved((std::fflush(stderr), ::dup(STDERR_FILENO))) {
        const int into = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(into, STDERR_FILENO);
        ::close(into);
    }
    ~CapturedStandardError() { Restore(); }

    /// Ends the capture, and gives what was written.
    std::string Take() {
        Restore();
        return ReadFile(m_file);
    }

private:
    void Restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(std::exchange(m_saved, -1));
    }

    std::filesystem::path m_file;
    int m_saved;
};

// The sound library's own complaints (a line for each step of its search for a card that is not there) reach standard
// error only with the rest of the log, at information level.
TEST(SdlAudioDevice, TheSoundLibrarysComplaintsGoToTheLog) {
    void* library = ::dlopen("libasound.so.2", RTLD_LAZY);
    if (!library) GTEST_SKIP() << "no ALSA here";
    const auto openPcm = reinterpret_cast<int (*)(void**, const char*, int, int)>(::dlsym(library, "snd_pcm_open"));
    ASSERT_NE(openPcm, nullptr);

    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const test::TempFolder folder;
    std::string logged;
    const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Info) logged.append(line) += '\n';
    });
    CapturedStandardError standardError(folder / "stderr");
    {
        SdlAudioDevice device;
        void* pcm = nullptr;
        EXPECT_LT(openPcm(&pcm, "no_such_output_of_ours", 0, 0), 0);
    }
    const std::string written = standardError.Take();
    Log::SetSink(previous);
    ::dlclose(library);
    EXPECT_EQ(written, "");
    EXPECT_THAT(logged, HasSubstr("ALSA lib"));
    EXPECT_THAT(logged, HasSubstr("no_such_output_of_ours"));
}

}  // namespace
}  // namespace engine
