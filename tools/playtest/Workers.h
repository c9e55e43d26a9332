#pragma once

#include <functional>
#include <string>

namespace game {

/// Runs `work` for 0 to `count` - 1 in `jobs` processes, since a process holds one game at a time, and hands the
/// results to `take` in order. Throws, naming the item, when one throws or its process dies.
void RunInWorkers(int count, int jobs, const std::function<std::string(int item)>& work,
                  const std::function<void(int item, const std::string& result)>& take);

}  // namespace game
