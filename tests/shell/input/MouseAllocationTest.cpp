// Input handling allocates nothing per frame once the devices are open.
#include <gtest/gtest.h>

#include <atomic>

#include "MouseTestEvents.h"
#include "core/memory/Mem.h"
#include "shell/input/Mouse.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZM_MALLOC_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZM_MALLOC_HOOKS 1
#endif
#endif

#ifdef ZM_MALLOC_HOOKS
// From the sanitizer runtime (its header is not always installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

using namespace test_input;

// Every heap allocation of the process (malloc and operator new alike), seen
// through the sanitizer's hooks.
std::atomic<long> heap_allocations{0};
#ifdef ZM_MALLOC_HOOKS
void on_malloc(const volatile void*, size_t) {
    ++heap_allocations;
}
void on_free(const volatile void*) {}
#endif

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
#ifdef ZM_MALLOC_HOOKS
    static bool hooked = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
    EXPECT_TRUE(hooked);
#endif
    FakeClock clock(now);
    static Mouse m;  // not on the heap, so the count sees only what the frames do
    m.init();
    run_frame(m, 0);
    int32_t blocks = mem.get_count();
    long calls = heap_allocations.load();
    for (int i = 1; i < 500; ++i) run_frame(m, i);
    EXPECT_EQ(mem.get_count(), blocks);
    EXPECT_EQ(heap_allocations.load(), calls);
    m.deinit();
}

}  // namespace
