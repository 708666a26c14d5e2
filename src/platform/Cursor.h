// The system cursor with the Windows show count: visible while the count is
// 0 or more. The count starts at 0.
#pragma once

namespace plat {

// Raises (show) or lowers (hide) the count and returns the new count.
int show_cursor(bool show);

// Moves the system cursor to a point of the window that has the mouse, else
// of the program's first window; nothing without a window.
void set_cursor_position(int x, int y);

}  // namespace plat
