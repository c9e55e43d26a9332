#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

/// Cuts a list into consecutive shares of about `size`, but at least one and at most `most`. A half share rounds to
/// the even number of shares, and the last share takes what is left over.
template <class T>
std::vector<std::vector<T>> CutIntoShares(const std::vector<T>& list, int size, int most) {
    const long count = std::clamp<long>(std::lrint(static_cast<double>(list.size()) / size), 1, most);
    const long each = std::ssize(list) / count;
    std::vector<std::vector<T>> shares;
    for (long i = 0; i < count; ++i) {
        shares.emplace_back(list.begin() + i * each, i + 1 < count ? list.begin() + (i + 1) * each : list.end());
    }
    return shares;
}

}  // namespace game
