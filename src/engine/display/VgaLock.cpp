#include "engine/display/VgaLock.h"

#include "engine/device/DeviceManager.h"
#include "engine/display/VgaBuf.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "shell/input/Mouse.h"

void VgaLock::release_for_dialog() {
    // The box's cursor starts where the game's cursor was.
    plat::set_cursor_position(mouse.x, mouse.y);
    mouse.hide_cursor();
    if (device_manager.get_state() > 1) device_manager.flip_to_first();
    if (device_manager.get_state() > 2 && target_buf.is_initialized()) target_buf.push_unlock();
    plat::show_cursor(true);
}

void VgaLock::restore_after_dialog() {
    int32_t x = mouse.x, y = mouse.y;
    plat::read_cursor_position(&x, &y);
    mouse.set_position(x, y, mouse.z);
    plat::show_cursor(false);
    if (device_manager.get_state() > 1) device_manager.flip_all();
    if (device_manager.get_state() > 2 && target_buf.is_initialized()) target_buf.pop_unlock();
    mouse.show_cursor();
    mouse.next_event();
    mouse.next_event();
}
