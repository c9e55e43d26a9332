// A libFuzzer program for one of the entries in Targets.h, chosen when it is built.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/Targets.h"

namespace {

const game::fuzz::Target& Chosen() {
    static const game::fuzz::Target* target = game::fuzz::FindTarget(CRUMBFALL_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzz target is called %s\n", CRUMBFALL_FUZZ_TARGET);
        std::abort();
    }
    return *target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Chosen().entry({reinterpret_cast<const char*>(data), size});
    return 0;
}
