// The system cursor's Windows show count: visible while the count is 0 or
// more; it starts at 0. The count lives here, below the window part, so
// that the error reporter can raise it without linking a display library;
// the window part (platform/input/Cursor.cpp) shows and hides the cursor.
#pragma once

namespace plat {

// Raises (show) or lowers (hide) the count and returns the new count.
int show_cursor(bool show);

// Called with the new visibility when the count crosses 0; installed by the
// window part when it starts the video, null before.
using CursorVisibilityHook = void (*)(bool visible);
void set_cursor_visibility_hook(CursorVisibilityHook hook);

}  // namespace plat
