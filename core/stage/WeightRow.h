#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace game {

/// One row of a weight table whose columns are the values of `Outcome` below `Outcome::Last`. Whatever the file lacks
/// weighs nothing, and so do negative weights and columns that are no outcome.
template <class Outcome>
class WeightRow {
public:
    /// Chooses the outcomes that take part.
    using Filter = bool (*)(Outcome);

    WeightRow(const std::vector<std::vector<int>>& table, std::size_t row, Filter filter = nullptr) : m_filter(filter) {
        if (row < table.size()) m_weights = std::span(table[row]).first(std::min(table[row].size(), kColumns));
    }

    int Total() const {
        long long sum = 0;
        for (std::size_t column = 0; column < m_weights.size(); ++column) sum += Weight(column);
        return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    }

    /// The first outcome whose running sum exceeds `roll`.
    std::optional<Outcome> Pick(int roll) const {
        long long sum = 0;
        for (std::size_t column = 0; column < m_weights.size(); ++column) {
            sum += Weight(column);
            if (sum > roll) return static_cast<Outcome>(column);
        }
        return std::nullopt;
    }

    static std::vector<std::vector<int>> ZeroTable(std::size_t rows) { return {rows, std::vector<int>(kColumns)}; }

private:
    static constexpr auto kColumns = static_cast<std::size_t>(Outcome::Last);

    int Weight(std::size_t column) const {
        return !m_filter || m_filter(static_cast<Outcome>(column)) ? std::max(m_weights[column], 0) : 0;
    }

    std::span<const int> m_weights;
    Filter m_filter;
};

}  // namespace game
