#include "tools/playtest/Kills.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "core/GameManager.h"
#include "core/save/GameData.h"
#include "engine/base/Random.h"
#include "engine/resources/Files.h"
#include "engine/storage/Json.h"
#include "services/store/InAppPurchaser.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Driver.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

enum class Round { Buying, Playing };

// What the game tells the harness through its pipe.
constexpr char kReady = 'r';  ///< Started, and about to buy or play.
constexpr char kPaid = 'p';   ///< The purchase is confirmed on the store's sheet, so the order is on the disk.
constexpr char kDone = 'd';   ///< All of the round is over.

/// The state that a start finds on the disk, once it has granted what was pending.
struct Found {
    bool loaded = false;
    bool damaged = false;  ///< A file was set aside as unreadable.
    int coins = 0;
    int stars = 0;
    int pending = 0;
};

void Tell(int pipe, char what) {
    if (write(pipe, &what, 1) != 1) _exit(2);
}

/// Runs `work` in a child process that writes to the returned pipe; the harness keeps its reading end.
std::pair<pid_t, int> Spawn(const std::function<void(int)>& work) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("a pipe cannot be made");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("a process cannot be started");
    if (child == 0) {
        close(ends[0]);
        int status = 0;
        try {
            work(ends[1]);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            status = 1;
        }
        _exit(status);
    }
    close(ends[1]);
    return {child, ends[0]};
}

/// Everything that is still to come from a pipe whose writer has ended.
std::string Drain(int pipe) {
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(pipe, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(pipe);
    return text;
}

int Reap(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

void PlayRound(const DriverOptions& options, Round round, int pipe) {
    Driver driver(options);
    driver.Boot();
    Tell(pipe, kReady);
    if (round == Round::Buying) {
        InAppPurchaser::Instance()->BuyProduct(ProductKind::gold_1);
        driver.Settle();
        driver.Press("purchase_confirm");
        Tell(pipe, kPaid);
        driver.Wait(1);
        driver.Settle();
    } else {
        const int stage = std::min(GameManager::Instance()->m_GameData->gameInfo.currentStage, 10);
        driver.StartStage(stage);
        Bot(driver).PlayStage();
        driver.Back();  // Leaves the result for the map, which saves once more.
        driver.Settle();
    }
    Tell(pipe, kDone);
}

Found Look(const DriverOptions& options) {
    const auto [child, pipe] = Spawn([&](int out) {
        Driver driver(options);
        driver.Boot();
        driver.Wait(2);  // Long enough for the store to hand over what is pending.
        driver.Settle();
        std::optional<GameData> saved = GameData::LoadData();
        bool damaged = false;
        for (const auto& entry : std::filesystem::directory_iterator(options.dataDir))
            damaged |= entry.path().extension() == ".damaged";
        const std::string line = fmt::format("{:d} {:d} {} {} {}", saved.has_value(), damaged,
                                             saved ? saved->gameAsset.MyGold : 0, saved ? saved->TotalStarCount() : 0,
                                             driver.game().services().store.StoredOrders().pending.size());
        if (write(out, line.data(), line.size()) != std::ssize(line)) _exit(2);
    });
    const std::string line = Drain(pipe);
    if (Reap(child) != 0) throw std::runtime_error("the game cannot be started on the files that a kill left");
    Found found;
    int loaded = 0, damaged = 0;
    if (std::sscanf(line.c_str(), "%d %d %d %d %d", &loaded, &damaged, &found.coins, &found.stars, &found.pending) != 5)
        throw std::runtime_error("the game gave no account of its files");
    found.loaded = loaded != 0;
    found.damaged = damaged != 0;
    return found;
}

/// The orders that the store has taken and that are not yet confirmed.
bool HasStoredOrder(const std::filesystem::path& folder) {
    const std::optional<std::string> bytes = TryReadFile(folder / "services.json");
    if (!bytes) return false;
    const Json state = ParseJson(*bytes);
    const auto orders = state.find("store.orders");
    if (orders == state.end() || !orders->is_string()) return false;
    const Json receipts = ParseJson(orders->get<std::string>());
    return std::ranges::any_of(receipts, [](const Json& receipt) { return !receipt.value("confirmed", false); });
}

long Milliseconds(Clock::duration span) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

class Harness {
public:
    Harness(const DriverOptions& options, int kills) : m_options(options), m_kills(kills), m_random(options.seed) {}

    std::string Run() {
        m_last = Look(m_options);  // The first start accepts the agreement and the consent form.
        // The first purchase and the first stage may bring gifts of their own.
        for (const Round round : {Round::Buying, Round::Playing, Round::Buying}) Calibrate(round);
        // A round that ends before its kill is played again, so that every kill is a real one.
        while (m_whileBuying + m_whilePlaying < m_kills) KillOnce(m_random.CoinFlip() ? Round::Buying : Round::Playing);

        const std::string figures = DumpJson({{"kills", m_kills},
                                              {"while_buying", m_whileBuying},
                                              {"while_playing", m_whilePlaying},
                                              {"orders_paid", m_paid},
                                              {"ended_before_kill", m_endedFirst},
                                              {"buying_ms", Milliseconds(m_span[0])},
                                              {"playing_ms", Milliseconds(m_span[1])},
                                              {"faults", m_faults}});
        if (m_faults > 0) throw std::runtime_error(figures);
        return figures;
    }

private:
    /// A round played to its end shows how long the next ones last, and what a purchase is worth.
    void Calibrate(Round round) {
        const auto [child, pipe] = Spawn([&](int out) { PlayRound(m_options, round, out); });
        char ready = 0;
        if (read(pipe, &ready, 1) != 1) throw std::runtime_error("the game did not start");
        const Clock::time_point began = Clock::now();
        char told = 0;
        while (told != kDone && read(pipe, &told, 1) == 1) {
        }
        m_span[static_cast<int>(round)] = Clock::now() - began;
        Drain(pipe);
        if (Reap(child) != 0 || told != kDone) throw std::runtime_error("a round cannot be played out");

        const Found found = Look(m_options);
        if (round == Round::Buying) m_coinsPerOrder = found.coins - m_last.coins;
        if (m_coinsPerOrder <= 0) throw std::runtime_error("a purchase brought no coins");
        m_last = found;
    }

    void KillOnce(Round round) {
        const auto [child, pipe] = Spawn([&](int out) { PlayRound(m_options, round, out); });
        char ready = 0;
        if (read(pipe, &ready, 1) != 1) {
            Reap(child);
            return Fault("the game ended before it was ready");
        }
        const auto span = std::chrono::duration_cast<std::chrono::microseconds>(m_span[static_cast<int>(round)]);
        std::this_thread::sleep_for(std::chrono::microseconds(m_random.Range(0, static_cast<int>(span.count()))));
        kill(child, SIGKILL);
        const std::string told = Drain(pipe);
        const int status = Reap(child);
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0) Fault("the round failed before the kill");
        ++(!WIFSIGNALED(status) ? m_endedFirst : round == Round::Buying ? m_whileBuying : m_whilePlaying);

        const bool paid =
            round == Round::Buying && (told.find(kPaid) != std::string::npos || HasStoredOrder(m_options.dataDir));
        m_paid += paid ? 1 : 0;
        const Found found = Look(m_options);
        if (!found.loaded || found.damaged) Fault("the save does not load");
        if (found.pending != 0) Fault(fmt::format("{} orders are still pending", found.pending));
        if (found.stars < m_last.stars) Fault("stars were lost");
        if (round == Round::Buying) {
            const int expected = m_last.coins + (paid ? m_coinsPerOrder : 0);
            if (found.coins != expected)
                Fault(fmt::format("a purchase left {} coins where {} were due", found.coins, expected));
        } else if (found.coins < m_last.coins) {
            Fault("coins were lost");
        }
        m_last = found;
    }

    void Fault(std::string_view what) {
        ++m_faults;
        fmt::print(stderr, "kills --seed {}, kill {}: {}\n", m_options.seed, m_whileBuying + m_whilePlaying, what);
    }

    DriverOptions m_options;
    int m_kills;
    Random m_random;
    Found m_last;
    Clock::duration m_span[2]{};
    int m_coinsPerOrder = 0;
    int m_whileBuying = 0, m_whilePlaying = 0, m_paid = 0, m_endedFirst = 0, m_faults = 0;
};

}  // namespace

std::string Kills(DriverOptions options, int kills) {
    if (options.dataDir.empty()) throw std::invalid_argument("the kills need a data folder");
    // Half of the rounds buy coins, and without a network the store never shows its sheet.
    if (options.offline)
        throw std::invalid_argument("kills buys coins through the store, which cannot be reached --offline");
    return Harness(options, kills).Run();
}

}  // namespace game
