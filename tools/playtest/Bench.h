#pragma once

#include <string>

namespace game {

struct DriverOptions;

/// Measures start-up, a fixed set of busy boards and the scrolling map, and gives the figures as a line of JSON.
/// Times are the processor time of this thread, so other work on the machine counts for little.
std::string Bench(DriverOptions options);

}  // namespace game
