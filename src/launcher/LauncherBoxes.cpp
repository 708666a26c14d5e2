#include "launcher/Launcher.h"
#include "platform/system/MessageBox.h"

namespace {
constexpr const char* caption = "KQ";
}

// The launcher never has a main window: boxes have no owner.
int ask_message_box(const char* text, void*, int type) {
    return plat::message_box(type == 0 ? plat::BoxKind::ask : plat::BoxKind::tell, caption, text);
}

int info_message_box(const char* text, void*, int) {
    return plat::message_box(plat::BoxKind::tell, caption, text);
}
