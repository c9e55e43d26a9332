#pragma once

#include <string>
#include <vector>

namespace game {

/// How often the bot won a stage.
struct StageFigure {
    int stage = 0;
    float winRate = 0;
    int runs = 0;
};

/// An SVG picture of the win rate of each stage: a bar for each, the mean of ten around it, the mean of each hundred,
/// and the fewest wins allowed.
std::string DifficultyCurve(std::vector<StageFigure> figures);

}  // namespace game
