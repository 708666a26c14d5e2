#include "shell/window/AppWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window/Window.h"

namespace {

// The system object's pattern: shutdown work inside the destroy handling.
class TestWindow : public AppWindow {
  public:
    ~TestWindow() override { deinit(); }
    int create_window() override { return fail_create ? 0 : open_window("ZM", "Zelmora", 800, 600); }
    void deinit() override {
        ++deinit_calls;
        if (!destroying) {
            close_window();
            return;
        }
        if (window_up) {
            quit = 1;
            ++shutdowns;
        }
        AppWindow::deinit();
    }
    void on_deactivate() override {
        ++deactivations;
        AppWindow::on_deactivate();
    }

    bool fail_create = false;
    int deinit_calls = 0;
    int shutdowns = 0;
    int deactivations = 0;
};

// Takes every waiting message; true when a quit message was among them.
bool drain_for_quit() {
    plat::Message m;
    bool quit = false;
    while (plat::peek_message(m)) {
        if (m.id == plat::msg_quit) quit = true;
        plat::dispatch_message(m);
    }
    return quit;
}

TEST(AppWindow, InitCreatesAnActiveWindow) {
    TestWindow w;
    ASSERT_EQ(w.init(nullptr), 1);
    EXPECT_NE(w.window, nullptr);
    EXPECT_EQ(w.window_up, 1);
    EXPECT_EQ(w.active, 1);
    EXPECT_EQ(w.suspended, 0);
    EXPECT_EQ(w.redraw, 1);
    w.deinit();
    drain_for_quit();
}

TEST(AppWindow, FailedCreationFailsInit) {
    TestWindow w;
    w.fail_create = true;
    EXPECT_EQ(w.init(nullptr), 0);
    EXPECT_EQ(w.window_up, 0);
    EXPECT_EQ(w.window, nullptr);
}

TEST(AppWindow, DeinitFromOutsideRunsTheShutdownOnceAndQuits) {
    TestWindow w;
    ASSERT_EQ(w.init(nullptr), 1);
    drain_for_quit();
    w.deinit();  // closes the window; its destroy message calls deinit again
    EXPECT_EQ(w.deinit_calls, 2);
    EXPECT_EQ(w.shutdowns, 1);
    EXPECT_EQ(w.window, nullptr);
    EXPECT_EQ(w.window_up, 0);
    EXPECT_EQ(w.destroying, 0);
    EXPECT_TRUE(drain_for_quit());
    w.deinit();  // no window left: nothing to destroy, no pumping
    EXPECT_EQ(w.shutdowns, 1);
    EXPECT_FALSE(drain_for_quit());
}

TEST(AppWindow, ClosingTheWindowTakesTheSamePath) {
    TestWindow w;
    ASSERT_EQ(w.init(nullptr), 1);
    drain_for_quit();
    plat::post_message({w.window, plat::msg_close, 0, 0});
    EXPECT_TRUE(drain_for_quit());
    EXPECT_EQ(w.shutdowns, 1);
    EXPECT_EQ(w.quit, 1);
    EXPECT_EQ(w.window, nullptr);
    w.deinit();  // what the entry point does after the loop
    EXPECT_EQ(w.shutdowns, 1);
}

TEST(AppWindow, ActivationAndPaint) {
    TestWindow w;
    ASSERT_EQ(w.init(nullptr), 1);
    drain_for_quit();
    w.redraw = 0;
    w.window->send(plat::msg_activate_app, 0);
    EXPECT_EQ(w.active, 0);
    EXPECT_EQ(w.suspended, 1);
    EXPECT_EQ(w.deactivations, 1);
    EXPECT_EQ(w.redraw, 0);
    w.window->send(plat::msg_activate_app, 0x101);  // only the low byte counts
    EXPECT_EQ(w.active, 1);
    EXPECT_EQ(w.suspended, 0);
    EXPECT_EQ(w.redraw, 1);
    w.redraw = 0;
    w.window->send(plat::msg_paint);
    EXPECT_EQ(w.redraw, 1);
    w.deinit();
    drain_for_quit();
}

TEST(AppWindow, InputLanguageRequestNeverReachesTheDefaultProcedure) {
    TestWindow w;
    ASSERT_EQ(w.init(nullptr), 1);
    EXPECT_EQ(w.window->send(plat::msg_input_lang_change_request, 1, 0x409), 0);
    EXPECT_NE(w.window, nullptr);
    w.deinit();
    drain_for_quit();
}

TEST(AppWindow, DestructorClosesALiveWindow) {
    {
        TestWindow w;
        ASSERT_EQ(w.init(nullptr), 1);
    }
    EXPECT_TRUE(drain_for_quit());
}

TEST(AppWindowDeath, WindowStillOpenAtExitClosesCleanly) {
    // A fatal report ends the program with the system object's window open;
    // its destructor then closes the window during static destruction.
    EXPECT_EXIT(
        {
            static TestWindow w;
            if (w.init(nullptr)) std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

}  // namespace
