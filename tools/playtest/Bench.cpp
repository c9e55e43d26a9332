/*
 * Boots one game with its looks on and times its frames over three sketched boards and a scroll of
 * the map, then plays 200 stages on that same game to watch memory. A second game without looks
 * gives the simulation speed. FrameMeter hangs on the driver's afterFrame, so it is attached
 * before Boot and sees the frames of start-up too. Its list of costs is cleared before each part
 * that is measured, and the parts worth keeping are gathered into one list for the percentiles.
 */
#include "tools/playtest/Bench.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "engine/render/DrawList.h"
#include "engine/storage/Json.h"
#include "match/MatchManager.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Observe.h"
#include "tools/playtest/Sketch.h"

namespace game {
namespace {

/// Each begins with a swap of the two middle cells of the fifth row, and is then played out by the bot.
constexpr std::string_view kBoards[] = {
    "moves 12; colors RYGBP; r = rainbow;"
    ".........; .........; .........; .........; ...rr....; .........; .........; .........; .........",

    "moves 12; colors RYGB; goal Wafer; w = wafer2; r = rainbow; b = bomb; i = ice2+wafer; l = lineX;"
    "wwwwwwwww; wlwwwwwlw; wwiiiiiww; wwwwwwwww; wwwrbwwww; wwwwwwwww; wwiiiiiww; wlwwwwwlw; wwwwwwwww",

    "moves 12; colors RYGBP; goal Bread; goal Bear 99; r = rainbow; f = butterfly; b = bread3; c = cake; e = bear;"
    "m = mystery; h = chameleon; t = timebomb; j = jellymon; k = belt>;"
    "..m.h.m..; .e.....e.; kkkkkkkkk; t...j...t; ...rf....; .........; c.bbbbbc.; ..bbbbb..; bbbbbbbbb",
};

// The count begins with the thread, not with the bench, so a single reading is already a duration.
// 1 s and 500,000,000 ns give 1000 + 500 = 1500.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Keeps three decimals: 4.56789 becomes 4568 / 1000 = 4.568.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

/// Draws every frame, and keeps the time from the end of one to the end of the next.
class FrameMeter {
public:
    // The callback holds the address of this meter, so the meter must stay where it is and outlive
    // the last frame that the driver steps.
    explicit FrameMeter(Driver& driver) {
        driver.afterFrame = [this] {
            Engine::Current().Draw(m_list);
            // The cost is taken after drawing, so it covers the step, the draw and whatever ran
            // between the frames since the last Resume.
            if (keepCosts) costs.push_back(CpuMilliseconds() - m_since);
            drawCalls = std::max(drawCalls, m_list.DrawCalls());
            Resume();
        };
    }

    /// Leaves out the time since the last frame.
    void Resume() { m_since = CpuMilliseconds(); }

    std::vector<double> costs;
    bool keepCosts = true;  ///< Off where the memory is measured, which the list would grow.
    int drawCalls = 0;

private:
    DrawList m_list;
    double m_since = CpuMilliseconds();
};

// Columns 3 and 4 of row 4, counted from 0, hold the rainbow and its partner in the sketches
// above.
void PlayOut(Driver& driver) {
    driver.Swap(3, 4, 4, 4);
    Bot(driver).PlayStage();
}

// Twenty turns one way and twenty back, with ten frames after each, make 400 measured frames.
void ScrollMap(Driver& driver) {
    constexpr int kTurns = 40;
    driver.engine().input().PlacePointer(Vec2(driver.options().size) / 2.f);
    for (int turn = 0; turn < kTurns; ++turn) {
        driver.engine().input().TurnWheel(turn < kTurns / 2 ? 4 : -4);
        driver.Step(10);
    }
}

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes are 100 MB.
// A file that can't be opened or read gives 0.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The memory in use after the 10th and the 200th stage played, each of them for a few moves.
std::pair<double, double> MemoryOverStages(Driver& driver) {
    constexpr int kEarly = 10, kLate = 200, kMoves = 3;
    double early = 0;
    for (int stage = 1; stage <= kLate; ++stage) {
        driver.StartStage(stage);
        Bot bot(driver);
        // Ends early when the board isn't waiting or the bot finds no move. Settling after each
        // move lets the next check see a board at rest.
        for (int move = 0; move < kMoves && IsBoardWaiting() && bot.MakeMove(); ++move) driver.Settle();
        if (stage == kEarly) early = ResidentMegabytes();
    }
    return {early, ResidentMegabytes()};
}

// Seconds of game time for each second of processor time: 120 s played in 400 ms give 120 * 1000 /
// 400 = 300. The clocks are read after Boot, so start-up doesn't count. The options are a copy, so
// turning the looks off doesn't reach the caller.
double SimulationSpeed(DriverOptions options) {
    options.looks = false;
    Driver driver(options);
    driver.Boot();
    const double began = CpuMilliseconds(), gameBegan = Time::Now();
    for (const std::string_view board : kBoards) {
        driver.StartStage(ParseSketch(board));
        PlayOut(driver);
    }
    return (Time::Now() - gameBegan) * 1000 / (CpuMilliseconds() - began);
}

}  // namespace

std::string Bench(DriverOptions options) {
    options.looks = true;
    std::vector<double> frames;
    double startUp = 0, stageLoad = 0;
    int drawCalls = 0;
    std::pair<double, double> memory;
    {
        Driver driver(options);
        FrameMeter meter(driver);
        driver.Boot();
        // No earlier reading is subtracted, so this also holds what the thread did before Bench
        // was called.
        startUp = CpuMilliseconds();

        const auto measure = [&](void (*play)(Driver&)) {
            meter.costs.clear();
            meter.Resume();
            play(driver);
            frames.insert(frames.end(), meter.costs.begin(), meter.costs.end());
        };
        for (const std::string_view board : kBoards) {
            // Parsed before the clock is restarted, so that reading the sketch isn't charged to
            // the loading.
            Stage stage = ParseSketch(board);
            meter.costs.clear();
            meter.Resume();
            driver.StartStage(std::move(stage));
            // The dearest single frame of the loading, not its total. The list can't be empty
            // here, because StartStage steps frames.
            stageLoad = std::max(stageLoad, std::ranges::max(meter.costs));
            measure(PlayOut);
        }
        driver.OpenMap(100);
        while (!OpenWindowNames().empty()) {
            driver.Back();
            driver.Settle();
        }
        measure(ScrollMap);
        // Read before the memory run, whose frames are still drawn and could raise it.
        drawCalls = meter.drawCalls;
        meter.keepCosts = false;
        memory = MemoryOverStages(driver);
    }
    // The block above has closed, so the first driver is gone before the second is built.
    const double speed = SimulationSpeed(options);

    std::ranges::sort(frames);
    rusage usage{};
    // Linux gives ru_maxrss in kilobytes, hence the division by 1024. It is the peak of the whole
    // process, both games included.
    getrusage(RUSAGE_SELF, &usage);
    // Percentiles are picked by index from the sorted list: of 1000 frames, p50 is the one at 500
    // and p99 the one at 990.
    return DumpJson({{"frame_cpu_ms_p50", Rounded(frames[frames.size() / 2])},
                     {"frame_cpu_ms_p99", Rounded(frames[frames.size() * 99 / 100])},
                     {"frame_cpu_ms_max", Rounded(frames.back())},
                     {"draw_calls_max", drawCalls},
                     {"sim_speed", std::lround(speed)},
                     {"startup_ms", std::lround(startUp)},
                     {"stage_load_ms", Rounded(stageLoad)},
                     {"peak_rss_mb", usage.ru_maxrss / 1024},
                     {"rss_mb_stage_10", Rounded(memory.first)},
                     {"rss_mb_stage_200", Rounded(memory.second)},
                     {"rss_growth_percent", Rounded((memory.second / memory.first - 1) * 100)}});
}

}  // namespace game
