#pragma once

#include <filesystem>
#include <string>

namespace game {

/// Loads a preference file and a stage file made for the purpose, each of `members` members or more and a few
/// megabytes long, and gives their sizes and the best of three loading times as a line of JSON. The stage file is
/// stage 1 of `stageFolder` with as many further members. Times are the processor time of this thread.
std::string JsonBench(const std::filesystem::path& stageFolder, int members);

}  // namespace game
