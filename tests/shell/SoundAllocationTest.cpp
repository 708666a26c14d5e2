// Playing effects allocates nothing once each sound has played the first
// time: neither allocator blocks nor C++ heap objects.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "SoundFixture.h"
#include "core/Mem.h"

namespace {
std::atomic<long> heap_news{0};
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t n) {
    ++heap_news;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void* operator new[](size_t n) {
    return operator new(n);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    ++heap_news;
    return std::malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

class NoView : public SoundView {
  public:
    bool has_world() const override { return true; }
    bool get_camera(ListenerCamera* c, float* n) const override {
        *c = ListenerCamera{};
        *n = 1;
        return true;
    }
};

class AlwaysRunning : public SoundManHooks {
  public:
    bool game_running() override { return true; }
};

using SoundAllocationTest = sound_test::SoundFixture;

TEST_F(SoundAllocationTest, EffectsAllocateNothingAfterTheirFirstPlay) {
    load({sound_test::row("A", "A"), sound_test::row("B", "B", true), sound_test::row("C", "C")},
         {{"A", sound_test::wav(10)}, {"B", sound_test::wav(10)}, {"C", sound_test::wav(10)}});
    AlwaysRunning hooks;
    NoView view;
    sound_man.init();
    sound_man.set_hooks(&hooks);
    auto frame = [&] {
        sound_man.play_sound("A");
        sound_man.play_sound("b");
        sound_man.play_sound("C");
        sound_man.update_sound_cityview(view);
        sound_man.set_effects_volume(80);
        sound_res.release_idle();
        sound_man.stop_all(0, 0);
    };
    frame();
    int32_t blocks = mem.get_count();
    long news = heap_news;
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_EQ(mem.get_count(), blocks);
    EXPECT_EQ(heap_news - news, 0);
}

}  // namespace
