#include "platform/system/CursorCount.h"

namespace plat {
namespace {
int show_count = 0;
CursorVisibilityHook visibility_hook = nullptr;
}  // namespace

int show_cursor(bool show) {
    bool was_visible = show_count >= 0;
    show_count += show ? 1 : -1;
    bool visible = show_count >= 0;
    if (visible != was_visible && visibility_hook) visibility_hook(visible);
    return show_count;
}

void set_cursor_visibility_hook(CursorVisibilityHook hook) {
    visibility_hook = hook;
}

}  // namespace plat
