#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/render/DrawList.h"
#include "tests/support/GameTest.h"

// Counts what is allocated while a test asks for it. Only this test binary has it. The sanitizer has its own
// allocator, which says what it hands out; elsewhere the global operators are replaced.
namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void Count() {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {

const bool g_hooked = [] {
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { Count(); },
                                              [](const volatile void*) {});
    return true;
}();

}  // namespace

#else

namespace {

void* Allocate(std::size_t size) {
    Count();
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

namespace game {
namespace {

class SteadyFrameTest : public GameTest {
protected:
    /// The first pictures of a screen lay out its texts and fill the renderer's lists.
    static constexpr int kFirstDraws = 10;

    SteadyFrameTest() : GameTest({.looks = true}) {}

    /// Allocations made by `frames` steps, each drawn, on any thread.
    long CountAllocations(int frames) {
        g_allocations = 0;
        g_counting = true;
        for (int i = 0; i < frames; ++i) {
            Step();
            engine().Draw(m_list);
        }
        g_counting = false;
        return g_allocations;
    }

    DrawList m_list;
};

// Time that passes while nobody touches the screen: the map's loops, the board's idle motion and the hint that
// comes after a few seconds.
TEST_F(SteadyFrameTest, AnIdleMapOrBoardDrawsFrameAfterFrameWithoutAllocating) {
    OpenMap(5);
    Wait(5);
    CountAllocations(kFirstDraws);
    EXPECT_EQ(CountAllocations(120), 0);
    EXPECT_GT(m_list.DrawCalls(), 0);

    Play("goal Red 30; R G B Y; G B Y R; B Y R G; Y R G B");
    Wait(5);
    CountAllocations(kFirstDraws);
    EXPECT_EQ(CountAllocations(120), 0);
    EXPECT_GT(m_list.DrawCalls(), 0);
}

}  // namespace
}  // namespace game
