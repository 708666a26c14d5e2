#include "core/memory/Err.h"
#include "platform/system/MessageBox.h"

namespace {

void (*release_display)() = nullptr;
void (*restore_display)() = nullptr;

// Flags 0 give the box's default; other flags pick the box by their buttons.
plat::BoxKind kind_for(int flags, plat::BoxKind default_kind) {
    if (flags == 0) return default_kind;
    return (flags & MsgBox::flag_buttons) == MsgBox::flag_ok ? plat::BoxKind::tell : plat::BoxKind::ask;
}

int show(const char* text, plat::BoxKind kind) {
    if (release_display) release_display();
    int answer = plat::message_box(kind, "Zelmora", text);
    if (restore_display) restore_display();
    return answer;
}

}  // namespace

int MsgBox::ask(const char* text, void*, int flags) {
    return show(text, kind_for(flags, plat::BoxKind::ask));
}

void MsgBox::tell(const char* text, void*, int flags) {
    show(text, kind_for(flags, plat::BoxKind::tell));
}

void MsgBox::set_display_hooks(void (*release)(), void (*restore)()) {
    release_display = release;
    restore_display = restore;
}
