#pragma once

#include <string>

namespace game {

struct DriverOptions;

/// Kills the game that many times at a random moment while it buys coins from the store or plays a stage out and saves
/// it, and starts it again after each kill on the same files. Every restart must load the save with all progress that
/// was made before the kill's round, and must grant each paid order exactly once. The figures are a line of JSON; each
/// fault goes to standard error, and throws at the end.
std::string Kills(DriverOptions options, int kills);

}  // namespace game
