// Input handling allocates nothing per frame once the devices are open.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "MouseTestEvents.h"
#include "core/Mem.h"
#include "shell/Mouse.h"

namespace {
std::atomic<long> new_calls{0};
}

// Counts every operator new of this test program.
void* operator new(std::size_t n) {
    ++new_calls;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++new_calls;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    ++new_calls;
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace test_input;

void run_frame(Mouse& m, int i) {
    now += 20;
    feed(motion(i % 7 - 3, 2 - i % 5));
    feed(button(SDL_BUTTON_LEFT, i % 2 == 0));
    feed(key(SDL_SCANCODE_A, i % 2 == 0));
    feed(wheel(i % 3 - 1));
    m.poll();
    while (m.next_event()) {
        m.single_click(0, 0, 799, 599, 2);
        m.click_in_area(0, 0, 799, 599, 2);
        Mouse::key_pressed_named(m.key_code, m.event_modifiers, "HOME", 0x4000);
    }
    m.key_repeat_count();
    m.previous_dx = m.dx;
    m.dx = 0;
}

TEST(MouseAllocation, NoneAfterStartUp) {
    plat::set_clock_source(fake_clock);
    static Mouse m;  // not on the heap, so the count sees only what the frames do
    m.init();
    run_frame(m, 0);
    int32_t blocks = mem.get_count();
    long calls = new_calls.load();
    for (int i = 1; i < 500; ++i) run_frame(m, i);
    EXPECT_EQ(mem.get_count(), blocks);
    EXPECT_EQ(new_calls.load(), calls);
    m.deinit();
    plat::set_clock_source(nullptr);
}

}  // namespace
