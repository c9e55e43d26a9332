#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/Math.h"

namespace engine {

/// A small seeded generator (SplitMix64) that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_state(seed) {}

    /// The running game's source for whatever decides play.
    static Random& Rules();
    /// The running game's source for whatever is only seen or heard. Drawing from it never changes a game.
    static Random& Looks();

    /// A whole number in [low, high); `low` when that range is empty.
    int Range(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
    }

    /// A fraction in [low, high].
    float Range(float low, float high) {
        constexpr float kLargest = (1 << 24) - 1;
        return Lerp(low, high, static_cast<float>(Next() >> 40) / kLargest);
    }

    bool CoinFlip() { return Range(0, 2) == 0; }

    /// An entry of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    /// Swaps two drawn positions as many times as the list has entries.
    template <class List>
    void Shuffle(List& list) {
        for (std::size_t i = 0; i < std::size(list); ++i) {
            auto& first = Pick(list);
            std::swap(first, Pick(list));
        }
    }

    std::uint64_t Next() {
        std::uint64_t z = m_state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state;
};

/// A value that is drawn anew for each use.
struct FloatRange {
    float low = 0;
    float high = 0;

    float Draw(Random& random) const { return low == high ? low : random.Range(low, high); }
};

}  // namespace engine
