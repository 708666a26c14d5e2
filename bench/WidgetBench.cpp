// A screenful of widgets on the GL device (SDL_VIDEODRIVER=offscreen on
// Mesa), over the sample data (ZM_SAMPLE_DATA, the kit's output): 200
// captioned buttons and 10 focused text boxes detected and drawn in the
// three layers of a frame, first building the 2D layer's mesh only, then
// also rendering it and finishing the frame (one read of the back buffer
// waits for the GPU). Each figure is printed as a share of the 20 ms a frame
// may take: the ratio is the part of one frame's budget these widgets use.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "core/data/GameSet.h"
#include "engine/device/DeviceManager.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/GlDevice.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/PopUpWin.h"
#include "ui/TextBox.h"
#include "ui/View2D.h"

namespace {

constexpr int width = 800, height = 600, button_count = 200, box_count = 10;
struct Screen {
    SDL_Window* window = nullptr;
    Texture* texture = nullptr;
    std::unique_ptr<Button[]> buttons{new Button[button_count]};
    std::unique_ptr<TextBox[]> boxes{new TextBox[box_count]};
    bool ready = false;

    Screen() {
        const char* data = std::getenv("ZM_SAMPLE_DATA");
        if (!data || chdir(data) != 0) return;
        if (!bench2d::open(&window, width, height)) return;
        game_set.init();
        popup_win_res.load("POPUPWIN");
        texture = acquire_popup_texture();
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        mouse.init();
        const Color black = Color().set(0, 0, 0, 255);
        for (int i = 0; i < button_count; ++i) {
            const int16_t x = int16_t((i % 20) * 38 + 10), y = int16_t((i / 20) * 38 + 10);
            buttons[i].create(x, y, &popup_win_res, "OKU", "okD", "OKH", nullptr, uint8_t(i & 1), 0, 0, 1, 1,
                              0, 0, 0);
            buttons[i].set_label("OK", &font_verdana, black, 1, 2, 0, 1, 1);
            buttons[i].draw(7);
        }
        for (int i = 0; i < box_count; ++i) {
            boxes[i].init(int16_t(10 + (i % 2) * 390), int16_t(400 + (i / 2) * 36),
                          int16_t(380 + (i % 2) * 390), "A restaurant name", 40, &font_verdana, black, 1, 2,
                          0, TextBox::align_left, 0);
            boxes[i].select_all();
        }
        boxes[0].set_focus();
        ready = view_2d.can_render() && popup_win_res.is_loaded() && buttons[0].is_created();
    }
    ~Screen() {
        for (int i = 0; i < button_count; ++i) buttons[i].deinit();
        for (int i = 0; i < box_count; ++i) boxes[i].deinit();
        mouse.deinit();
        font_verdana.deinit();
        if (texture) texture_array.release_texture(texture);
        popup_win_res.free();
        game_set.deinit();
        bench2d::close(window);
    }
    void detect_and_draw() {
        mouse.set_position(200, 100, 50);
        for (int i = 0; i < button_count; ++i)
            benchmark::DoNotOptimize(buttons[i].detect(13, 0, -1, 1, 0, 1));
        for (int i = 0; i < box_count; ++i) benchmark::DoNotOptimize(boxes[i].detect(1));
        for (uint8_t layer : {1, 2, 4}) {
            for (int i = 0; i < button_count; ++i) buttons[i].draw(layer);
            for (int i = 0; i < box_count; ++i) boxes[i].draw(1, 1, layer);
        }
    }
    void finish() { bench2d::finish(); }
};

Screen& screen() {
    static Screen s;
    return s;
}

// Mean milliseconds per frame as a percentage of the 20 ms frame.
void report(benchmark::State& state, double total_ms) {
    frame_share::report(state, total_ms);
}

// Times one frame of the widgets, with or without rendering the mesh.
void run_frames(benchmark::State& state, bool render) {
    Screen& s = screen();
    if (frame_share::skip_unready(state, s.ready)) return;
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        s.detect_and_draw();
        if (render) {
            view_2d.render();
            s.finish();
        }
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (!render) {
            state.PauseTiming();
            view_2d.reset_quads();
            state.ResumeTiming();
        }
    }
    report(state, total);
}

void BM_DetectAndDraw(benchmark::State& state) {
    run_frames(state, false);
}

void BM_DetectDrawAndRender(benchmark::State& state) {
    run_frames(state, true);
}

BENCHMARK(BM_DetectAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetectDrawAndRender)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
