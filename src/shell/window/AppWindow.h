// The base of the system object: owns the window, runs the creation and
// destruction protocol around the virtual create_window, close_window and
// deinit, and turns the window messages the game cares about into state
// bytes and virtual calls.
#pragma once
#include <cstdint>

namespace plat {
class Window;
}

class AppWindow {
  public:
    AppWindow() = default;
    virtual ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    // Creates the window through create_window; 1 on success, 0 on failure.
    int init(void* instance);

    // Outside the destroy handling: closes the window (whose destroy message
    // calls deinit again). Inside it: the shutdown work, once.
    virtual void deinit();
    virtual intptr_t window_proc(plat::Window* window, uint32_t message, uintptr_t wparam, intptr_t lparam);
    // Derived classes create the window (see open_window) and return 1.
    virtual int create_window() { return 0; }
    virtual void close_window();
    virtual void on_deactivate() { suspended = 1; }
    virtual void on_activate() { suspended = 0; }

    void* instance = nullptr;
    plat::Window* window = nullptr;
    uint8_t active = 0;
    uint8_t suspended = 0;
    uint8_t window_up = 0;
    uint8_t quit = 0;    // the main loop ends when it is 1
    uint8_t redraw = 0;  // the window needs drawing
    uint8_t destroying = 0;

  protected:
    // The window that create_window makes: its client area at the screen
    // origin, shown, active and owning the message boxes. 1 or 0.
    int open_window(const char* class_name, const char* title, int width, int height);

  private:
    int init_hook() { return 1; }
    void shutdown_hook() {}
    static intptr_t route_message(void* self, plat::Window* window, uint32_t message, uintptr_t wparam,
                                  intptr_t lparam);
};
