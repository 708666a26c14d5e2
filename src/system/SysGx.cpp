#include "system/SysGx.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "core/memory/Err.h"
#include "core/memory/FileReader.h"
#include "core/memory/Mem.h"
#include "core/memory/SharedBuffer.h"
#include "engine/device/DeviceManager.h"
#include "engine/display/DeviceCursor.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/display/VgaLock.h"
#include "engine/scene/Scene.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "platform/gfx/Device.h"
#include "platform/system/Path.h"
#include "platform/window/Window.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/DisplayMode.h"
#include "ui/View2D.h"

SysGx::SysGx() {
    shared_buffer = static_cast<uint8_t*>(mem_add(SharedBuffer::size));
    SharedBuffer::set(shared_buffer);
}

SysGx::~SysGx() {
    if (SharedBuffer::get() == shared_buffer) SharedBuffer::set(nullptr);
    mem_del(shared_buffer);
    shared_buffer = nullptr;
    SysGx::deinit();
    if (engine_up) deinit_engine();
}

int SysGx::init(void* inst) {
    pre_init();
    if (!AppWindow::init(inst)) return 0;
    return init_engine();
}

int SysGx::init_engine() {
    set_display_mode(1);
    if (window) device_manager.set_window(window->sdl_window());
    device_manager.set_immediate_present(immediate_present);
    // Up from here on, so that a fatal report inside the device's start
    // still takes down what it made.
    engine_up = 1;
    if (!device_manager.init()) return 0;
    vga.init(device_manager.get_device());
    vga.load_palette("RESOURCE\\PAL_STD.RES");
    target_buf.attach_surface(device_manager.get_back_buffer());
    if (!target_buf.is_initialized()) return 0;
    depth_buf.attach_surface(device_manager.get_depth_surface());
    if (!depth_buf.is_initialized()) return 0;
    file_reader.start();
    texture_array.init();
    main_scene.init();
    main_view.init();
    main_view.set_viewport(&target_buf, &depth_buf, display_mode.view_x1, display_mode.view_y1,
                           display_mode.view_x2, display_mode.view_y2);
    main_view.set_scene(&main_scene);
    view_2d.init();
    MsgBox::set_display_hooks(VgaLock::release_for_dialog, VgaLock::restore_after_dialog);
    mouse.init();
    mouse_cursor.set_device(&device_cursor);
    mouse_cursor.init(int(device_manager.get_back_buffer_count()));
    mouse_cursor.set_shape(1);
    mouse_cursor.move(mouse.x, mouse.y);
    return 1;
}

void SysGx::deinit_engine() {
    mouse_cursor.deinit();
    mouse.deinit();
    MsgBox::set_display_hooks(nullptr, nullptr);
    view_2d.deinit();
    main_view.deinit();
    main_scene.deinit();
    texture_array.deinit();
    file_reader.stop();
    if (vga.is_initialized()) {
        main_view.deinit();
        main_scene.deinit();
        if (target_buf.is_initialized() && target_buf.is_locked()) target_buf.unlock();
        depth_buf.release();
        target_buf.release();
        vga.deinit();
    }
    device_cursor.release();
    device_manager.deinit();
    engine_up = 0;
}

void SysGx::deinit() {
    if (!destroying) {
        close_window();
        return;
    }
    if (window_up) {
        quit = 1;
        if (engine_up) deinit_engine();
        AppWindow::deinit();
    }
}

intptr_t SysGx::window_proc(plat::Window* w, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    if (message == msg_sys_command && (wparam & 0xFFF0) == sc_monitor_power) {
        // The display stays on: the window goes to the task bar instead.
        if (w) w->minimize();
    } else if (message == plat::msg_input_lang_change_request) {
        return 0;
    }
    return AppWindow::window_proc(w, message, wparam, lparam);
}

void SysGx::on_deactivate() {
    AppWindow::on_deactivate();
    mouse.unacquire();
}

void SysGx::on_activate() {
    AppWindow::on_activate();
    restore_device();
    mouse.acquire();
    if (mouse_cursor.current_shape != 0) mouse_cursor.set_shape(mouse_cursor.current_shape);
}

int SysGx::restore_device() {
    int r = device_manager.test_device();
    if (r != 1) return r;
    target_buf.drop_surface();
    depth_buf.drop_surface();
    device_manager.restore_device();
    if (gfx::Surface* bb = device_manager.get_back_buffer()) target_buf.set_surface(bb);
    if (gfx::Surface* ds = device_manager.get_depth_surface()) depth_buf.set_surface(ds);
    return r;
}

void SysGx::present() {
    if (!device_manager.get_device()) return;
    mouse_cursor.flush(0, 0, display_mode.width - 1, display_mode.height - 1);
    device_manager.present();
    if (dump_due) write_dump();
}

bool SysGx::find_dump_name(char* out) {
    for (int i = 0; i < 100; ++i) {
        std::snprintf(out, 9, "ZM%02d.BMP", i);
        struct stat st;
        if (::stat(plat::resolve_path(out).c_str(), &st) != 0) return true;
    }
    out[0] = 0;
    return false;
}

// The frame on the screen is not kept (keeping every one costs a copy a
// frame), so the next present keeps the one it shows and the dump is
// written from it.
void SysGx::dump_screen() {
    gfx::Device* device = device_manager.get_device();
    if (!device || device_manager.test_device() != 0) return;
    device->keep_front_buffer(true);
    dump_due = 1;
}

void SysGx::write_dump() {
    dump_due = 0;
    gfx::Device* device = device_manager.get_device();
    if (!device) return;
    device->keep_front_buffer(false);
    if (device_manager.test_device() != 0) return;
    char name[16];
    if (!find_dump_name(name)) return;
    VgaBuf shot;
    shot.create(display_mode.width, display_mode.height, 0, 11);
    if (!shot.is_initialized()) return;
    if (gfx::failed(device->get_front_buffer(shot.get_surface()))) return;
    if (!shot.write_bmp(name)) return;
    std::string text = std::string("The current screen has been captured to file ") + name + ".";
    MsgBox::tell(text.c_str());
}
