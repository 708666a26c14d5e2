// Playing effects allocates nothing once each sound has played the first
// time: no allocator blocks, and no heap blocks beyond OpenAL's own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "SoundFixture.h"
#include "core/memory/Mem.h"
#include "platform/audio/AudioDevice.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOUND_COUNT_MALLOC 1
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

// Heap blocks taken on this thread while counting (the sanitizer's hook sees
// every allocation, operator new included; OpenAL's mixer thread is left out).
thread_local bool counting = false;
std::atomic<long> heap_blocks{0};

#ifdef SOUND_COUNT_MALLOC
void on_malloc(const volatile void*, size_t) {
    if (counting) ++heap_blocks;
}
void on_free(const volatile void*) {}
#endif

void start_counting() {
#ifdef SOUND_COUNT_MALLOC
    static bool installed = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
    (void)installed;
#endif
    counting = true;
    heap_blocks = 0;
}

}  // namespace

namespace {

class NoView : public SoundView {
  public:
    bool has_world() const override { return true; }
    bool get_camera(SoundCamera* c, float* n) const override {
        *c = SoundCamera{};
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
    start_counting();
    frame();  // the counting's own first use
    heap_blocks = 0;
    for (int i = 0; i < 200; ++i) frame();
    counting = false;
    long ours = heap_blocks;
    EXPECT_EQ(mem.get_count(), blocks);

    // OpenAL takes a little memory of its own for each queued buffer; the
    // same plays made on OpenAL directly set what the sound side may take.
    uint32_t sources[3], buffers[3];
    for (int i = 0; i < 3; ++i) {
        sources[i] = plat::audio::new_source();
        buffers[i] = sound_res.find(i == 0 ? "A" : i == 1 ? "B" : "C")->get_buffer(1, 1)->name;
    }
    auto bare_frame = [&] {
        for (int i = 0; i < 3; ++i) {
            plat::audio::queue_buffers(sources[i], &buffers[i], 1);
            plat::audio::play(sources[i]);
        }
        for (int i = 0; i < 3; ++i) {
            uint32_t out;
            plat::audio::stop(sources[i]);
            plat::audio::unqueue_buffers(sources[i], &out, 1);
        }
    };
    bare_frame();
    start_counting();
    for (int i = 0; i < 200; ++i) bare_frame();
    counting = false;
    EXPECT_LE(ours, heap_blocks);
    for (uint32_t src : sources) plat::audio::delete_source(src);
}

}  // namespace
