// The system cursor: its show count (platform/system/CursorCount.h) and its
// position.
#pragma once

#include "platform/system/CursorCount.h"

namespace plat {

// Moves the system cursor to a point of the window that has the mouse, else
// of the program's first window; nothing without a window.
void set_cursor_position(int x, int y);

// Shows or hides SDL's cursor once the video runs; the window part installs
// it as the show count's visibility hook when it starts the video.
void apply_cursor_visibility(bool visible);

}  // namespace plat
