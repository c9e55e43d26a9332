// Feeds files to a fuzz target, as its fuzzer would, without the fuzzer: "fuzz_replay TARGET FILE_OR_FOLDER...".
// Folders are read in full, in the order of their names. It stops at the first file that the target does not handle,
// naming it.

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <vector>

#include "engine/resources/Files.h"
#include "tests/fuzz/Targets.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FilesIn(const fs::path& path) {
    if (!fs::is_directory(path)) return {path};
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    const game::fuzz::Target* target = argc > 1 ? game::fuzz::FindTarget(argv[1]) : nullptr;
    if (!target) {
        fmt::print(stderr, "usage: fuzz_replay TARGET FILE_OR_FOLDER..., where TARGET is one of:");
        for (const game::fuzz::Target& each : game::fuzz::kTargets) fmt::print(stderr, " {}", each.name);
        fmt::print(stderr, "\n");
        return 2;
    }
    int replayed = 0;
    for (int arg = 2; arg < argc; ++arg) {
        for (const fs::path& file : FilesIn(argv[arg])) {
            try {
                target->entry(engine::ReadFile(file));
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}\n", file.string(), error.what());
                return 1;
            }
            ++replayed;
        }
    }
    if (replayed == 0) {
        fmt::print(stderr, "there was nothing to replay\n");
        return 1;
    }
    fmt::print("{}: {} files replayed\n", target->name, replayed);
    return 0;
}
