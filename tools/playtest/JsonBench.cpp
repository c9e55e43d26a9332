/*
 * Times the game's own preference store and stage parser on large files made on the spot.
 * JsonBench builds each text, writes it into a Scratch folder, has BestTime run the real loader on
 * it, and returns the sizes and times as JSON. The generated members depend on nothing but their
 * number, so runs with the same count and stage file load the same bytes.
 */
#include "tools/playtest/JsonBench.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "core/stage/StageJson.h"
#include "engine/resources/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 3;

// Counts the work of the calling thread alone, so time spent asleep or waiting for the disk is
// left out. 2 s and 500000 ns give 2000.5.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The least of a few runs, in milliseconds to the microsecond.
double BestTime(const std::function<void()>& load) {
    double best = INFINITY;
    for (int run = 0; run < kRuns; ++run) {
        const double began = ThreadCpuMilliseconds();
        load();
        best = std::min(best, ThreadCpuMilliseconds() - began);
    }
    // 12.34567 becomes 12345.67, is rounded to 12346 and ends as 12.346.
    return std::round(best * 1000) / 1000;
}

/// Spreads the numbers 0, 1, 2 ... over the 64 bits, so that keys made from them share no long beginnings.
std::uint64_t Mix(std::uint64_t number) {
    // Each step can be undone, the multipliers being odd, so different numbers give different
    // results and no two keys coincide. 0 stays 0.
    number = (number ^ (number >> 30)) * 0xbf58476d1ce4e5b9ULL;
    number = (number ^ (number >> 27)) * 0x94d049bb133111ebULL;
    return number ^ (number >> 31);
}

/// As the game's own store writes it: 32 hexadecimal digits of a hashed key, each with an encrypted value in Base64.
std::string MakePreferences(int members) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text = "{\n";
    for (int member = 0; member < members; ++member) {
        // Member 0 uses the numbers 0 and 1, member 1 uses 2 and 3, and so on. JsonBench rebuilds
        // the first key in the same way to look it up.
        const std::uint64_t high = Mix(2 * member), low = Mix(2 * member + 1);
        std::string value(43, '=');
        for (std::size_t i = 0; i < value.size() - 1; ++i) value[i] = kDigits[Mix(low + i) % kDigits.size()];
        text += fmt::format(" \"{:016x}{:016x}\": \"{}\"{}\n", high, low, value, member + 1 < members ? "," : "");
    }
    return text + "}\n";
}

/// The stage with `members` further members of the kind a cell holds, which reading passes over.
std::string MakeStage(const std::string& stage, int members) {
    // The last brace closes the outer object, so the new members go in just before it and
    // MakeStage closes it again. Each brings its comma in front, which needs a member to stand
    // there already.
    const std::size_t end = stage.rfind('}');
    if (end == std::string::npos) throw std::runtime_error("the stage file is not an object");
    std::string text = stage.substr(0, end);
    for (int member = 0; member < members; ++member) {
        text += fmt::format(",\n  \"cell{}\": {{\"paneltype\": \"Default_Empty\", \"defence\": -1, \"value\": {}}}",
                            member, member % 7);
    }
    return text + "\n}\n";
}

/// A fresh folder that is removed again, with all it holds.
class Scratch {
public:
    Scratch() {
        // mkdtemp writes the name it chose over the six X in `m_path`, which from then on is the
        // real folder.
        if (!mkdtemp(m_path.data())) throw std::runtime_error("a temporary folder cannot be made");
    }
    // A copy would remove the folder a second time, perhaps while the other is still in use.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        // A destructor must not throw, so a failed removal is passed over.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }

    fs::path Path() const { return m_path; }

private:
    std::string m_path = fs::temp_directory_path() / "json-bench-XXXXXX";
};

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary);
    stream << text;
    // Flushing here brings out a write error, such as a full disk, which the stream's destructor
    // would swallow.
    if (!stream.flush()) throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace

std::string JsonBench(const fs::path& stageFolder, int members) {
    const Scratch scratch;
    const fs::path preferences = scratch.Path() / "preferences.json";
    const std::string preferencesText = MakePreferences(members);
    WriteText(preferences, preferencesText);
    const double preferencesTime = BestTime([&] {
        const engine::Preferences store(preferences);
        // Without this look-up, a file that was not read would pass for a very fast load. It also
        // means that `members` must be at least 1.
        if (!store.HasKey(fmt::format("{:016x}{:016x}", Mix(0), Mix(1)))) {
            throw std::runtime_error("the preference file was not read");
        }
    });

    const fs::path stage = scratch.Path() / "1.txt";
    const std::string stageText = MakeStage(engine::ReadFile(stageFolder / "1.txt"), members);
    WriteText(stage, stageText);
    // Reading the file is part of the timed work, as it is for the preferences.
    const double stageTime = BestTime([&] { std::ignore = ParseStage(engine::ReadFile(stage)); });

    const auto figures = [](std::size_t bytes, int count, double time) {
        return engine::Json{{"bytes", bytes}, {"members", count}, {"load_cpu_ms", time}};
    };
    // For the stage, `members` counts the added ones alone, while the bytes include the stage's
    // own.
    return engine::DumpJson({{"preferences", figures(preferencesText.size(), members, preferencesTime)},
                             {"stage", figures(stageText.size(), members, stageTime)}});
}

}  // namespace game
