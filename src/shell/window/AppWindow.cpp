#include "shell/window/AppWindow.h"

#include "platform/window/MessageBoxSdl.h"
#include "platform/window/Window.h"

AppWindow::~AppWindow() {
    AppWindow::deinit();
}

int AppWindow::init(void* inst) {
    instance = inst;
    destroying = 0;
    if (!create_window() || !init_hook()) return 0;
    window_up = 1;
    return 1;
}

void AppWindow::deinit() {
    if (!destroying) {
        close_window();
        return;
    }
    if (window_up) {
        shutdown_hook();
        window_up = 0;
    }
}

void AppWindow::close_window() {
    if (window) window->destroy();
    window_up = 0;
    // The destroy message normally clears the handle; if it is still set,
    // wait for the quit message the destroy handling posts.
    if (!window) return;
    plat::Message m;
    while (plat::get_message(m)) {
        plat::translate_message(m);
        plat::dispatch_message(m);
    }
}

intptr_t AppWindow::window_proc(plat::Window* w, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    switch (message) {
        case plat::msg_create:
            window = w;
            break;
        case plat::msg_destroy:
            plat::set_box_owner(nullptr);
            window = nullptr;
            destroying = 1;
            deinit();
            destroying = 0;
            plat::post_quit_message(0);
            break;
        case plat::msg_paint:
            redraw = 1;
            break;
        case plat::msg_activate_app:
            active = uint8_t(wparam & 0xFF);
            if (active) {
                on_activate();
                redraw = 1;
            } else {
                on_deactivate();
            }
            break;
        case plat::msg_input_lang_change_request:
            // The keyboard language cannot be switched while the game runs.
            return 0;
        default:
            break;
    }
    return plat::default_window_proc(w, message, wparam, lparam);
}

int AppWindow::open_window(const char* class_name, const char* title, int width, int height) {
    plat::WindowDesc desc;
    desc.class_name = class_name;
    desc.title = title;
    desc.width = width;
    desc.height = height;
    plat::Window* w = plat::Window::create(desc, &AppWindow::route_message, this);
    if (!w) return 0;
    plat::set_box_owner(w->sdl_window());
    w->activate();
    return 1;
}

intptr_t AppWindow::route_message(void* self, plat::Window* w, uint32_t message, uintptr_t wparam,
                                  intptr_t lparam) {
    return static_cast<AppWindow*>(self)->window_proc(w, message, wparam, lparam);
}
