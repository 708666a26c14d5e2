#include "platform/window/Window.h"

#include "platform/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

namespace {

struct Log {
    std::vector<uint32_t> messages;
    plat::Window* created = nullptr;
};

intptr_t record(void* user, plat::Window* w, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
    Log* log = static_cast<Log*>(user);
    log->messages.push_back(msg);
    if (msg == plat::msg_create) log->created = w;
    return plat::default_window_proc(w, msg, wparam, lparam);
}

plat::Window* make_window(Log& log) {
    plat::WindowDesc desc;
    desc.class_name = "ZM";
    desc.title = "Zelmora";
    desc.width = 800;
    desc.height = 600;
    return plat::Window::create(desc, record, &log);
}

void drain() {
    plat::Message m;
    while (plat::peek_message(m)) plat::dispatch_message(m);
}

int input_events = 0;
bool count_input(const SDL_Event&) {
    ++input_events;
    return true;
}

// The calling thread's voluntary context switches so far.
long wake_ups() {
    rusage ru{};
    getrusage(RUSAGE_THREAD, &ru);
    return ru.ru_nvcsw;
}

TEST(Window, CreatesAnOpenGlWindowOfTheClientSize) {
    Log log;
    plat::Window* w = make_window(log);
    ASSERT_NE(w, nullptr) << SDL_GetError();
    EXPECT_EQ(log.created, w);  // the create message came before create returned
    SDL_Window* sdl = w->sdl_window();
    EXPECT_EQ(std::string(SDL_GetWindowTitle(sdl)), "Zelmora");
    int width = 0, height = 0;
    SDL_GetWindowSize(sdl, &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_TRUE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_OPENGL);
    w->destroy();
    EXPECT_EQ(log.messages.back(), plat::msg_destroy);
    drain();
}

TEST(Window, InputEventsGoToTheHandlerAndDoNotEndAWait) {
    Log log;
    plat::Window* w = make_window(log);
    ASSERT_NE(w, nullptr);
    drain();
    input_events = 0;
    plat::set_input_event_handler(count_input);
    for (int i = 0; i < 500; ++i) {
        SDL_Event e = {};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = w->sdl_window_id();
        e.motion.xrel = 1;
        SDL_PushEvent(&e);
    }
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(plat::wait_message(30));
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(30));
    EXPECT_EQ(input_events, 500);

    SDL_Event expose = {};
    expose.type = SDL_WINDOWEVENT;
    expose.window.windowID = w->sdl_window_id();
    expose.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&expose);
    EXPECT_TRUE(plat::wait_message(1000));
    plat::Message m;
    ASSERT_TRUE(plat::peek_message(m));
    EXPECT_EQ(m.id, plat::msg_paint);
    EXPECT_EQ(m.window, w);
    plat::set_input_event_handler(nullptr);
    w->destroy();
    drain();
}

TEST(Window, AWaitBlocksInsteadOfPolling) {
    Log log;
    plat::Window* w = make_window(log);
    ASSERT_NE(w, nullptr);
    while (plat::wait_message(100)) drain();  // what the new window's display sends
    const long before = wake_ups();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(plat::wait_message(200));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    // Polling each millisecond wakes the thread some 200 times.
    EXPECT_LE(wake_ups() - before, 10);
    w->destroy();
    drain();
}

// A wait of a frame's length is one sleep of the thread: SDL's time-out in
// whole milliseconds would end it early and need a second one for the rest.
TEST(Window, AFramesWaitWakesTheThreadOnce) {
    Log log;
    plat::Window* w = make_window(log);
    ASSERT_NE(w, nullptr);
    while (plat::wait_message(100)) drain();
    const long before = wake_ups();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(plat::wait_message(20));
    EXPECT_LE(wake_ups() - before, 28) << "twenty waits";
    w->destroy();
    drain();
}

// Input ends a wait for input, but not before its least time; a message
// ends it at once; with neither it lasts its most time.
TEST(Window, InputEndsAWaitForInputOnceItsLeastTimePassed) {
    Log log;
    plat::Window* w = make_window(log);
    ASSERT_NE(w, nullptr);
    while (plat::wait_message(100)) drain();
    plat::set_input_event_handler(count_input);
    auto waited_ms = [](uint32_t least, uint32_t most, bool* message) {
        const auto start = std::chrono::steady_clock::now();
        *message = plat::wait_message_or_input(least, most);
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    };
    bool message = false;
    SDL_Event motion = {};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = w->sdl_window_id();
    motion.motion.xrel = 1;
    SDL_PushEvent(&motion);
    auto ms = waited_ms(30, 3000, &message);
    EXPECT_FALSE(message);
    EXPECT_GE(ms, 29) << "the least time, counted from the start of the clock's tick";
    EXPECT_LT(ms, 1500) << "input ended the wait";

    ms = waited_ms(0, 150, &message);
    EXPECT_FALSE(message);
    EXPECT_GE(ms, 149) << "no input: the most time";

    plat::post_message({w, plat::msg_paint, 0, 0});
    ms = waited_ms(30, 3000, &message);
    EXPECT_TRUE(message);
    EXPECT_LT(ms, 30) << "a message at once";
    drain();
    plat::set_input_event_handler(nullptr);
    w->destroy();
    drain();
}

TEST(Window, QuitEventClosesTheWindowThenQuits) {
    Log log;
    plat::Window* w = make_window(log);
    ASSERT_NE(w, nullptr);
    drain();
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    plat::Message m;
    ASSERT_TRUE(plat::peek_message(m));
    EXPECT_EQ(m.id, plat::msg_close);
    plat::dispatch_message(m);  // the default procedure destroys the window
    EXPECT_EQ(log.messages.back(), plat::msg_destroy);

    SDL_PushEvent(&quit);  // with no window left: the quit message itself
    ASSERT_TRUE(plat::peek_message(m));
    EXPECT_EQ(m.id, plat::msg_quit);
    EXPECT_EQ(m.window, nullptr);
}

TEST(Window, InterruptAndTerminateSignalsCloseTheWindow) {
    for (int sig : {SIGINT, SIGTERM}) {
        Log log;
        plat::Window* w = make_window(log);
        ASSERT_NE(w, nullptr);
        drain();
        std::raise(sig);
        plat::Message m;
        ASSERT_TRUE(plat::wait_message(1000)) << sig;
        ASSERT_TRUE(plat::peek_message(m));
        EXPECT_EQ(m.id, plat::msg_close) << sig;
        EXPECT_EQ(m.window, w);
        plat::dispatch_message(m);
        EXPECT_EQ(log.messages.back(), plat::msg_destroy);
        drain();
    }
}

TEST(Window, DestroyDropsTheWindowsQueuedMessages) {
    Log log;
    plat::Window* w = make_window(log);
    ASSERT_NE(w, nullptr);
    drain();
    plat::post_message({w, plat::msg_paint, 0, 0});
    plat::post_quit_message(3);
    w->destroy();
    plat::Message m;
    EXPECT_FALSE(plat::get_message(m));
    EXPECT_EQ(m.id, plat::msg_quit);
    EXPECT_EQ(m.wparam, 3u);
    EXPECT_FALSE(plat::peek_message(m));
}

TEST(Window, ActivationFollowsFocusAndMinimising) {
    Log log;
    plat::Window* w = make_window(log);
    ASSERT_NE(w, nullptr);
    w->activate();
    drain();
    log.messages.clear();
    auto push = [&](Uint8 kind) {
        SDL_Event e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = w->sdl_window_id();
        e.window.event = kind;
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT_MINIMIZED);  // already inactive: no second message
    push(SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    std::vector<uintptr_t> states;
    plat::Message m;
    while (plat::peek_message(m))
        if (m.id == plat::msg_activate_app) states.push_back(m.wparam);
    EXPECT_EQ(states, (std::vector<uintptr_t>{0, 1}));
    w->destroy();
    drain();
}

}  // namespace

// Before the pointer has moved over the window, SDL's own idea of it is
// empty: the cursor's position comes from the display, seen from the window.
TEST(Window, TheCursorPositionIsTheDisplaysBeforeAnyMotion) {
    if (std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11")
        GTEST_SKIP() << "needs an X display";
    Log log;
    plat::Window* w = make_window(log);
    ASSERT_NE(w, nullptr);
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(w->sdl_window(), &wx, &wy);
    SDL_WarpMouseGlobal(wx + 123, wy + 45);
    int32_t x = -1, y = -1;
    plat::read_cursor_position(&x, &y);
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, 45);
    w->destroy();
    drain();
}
