#include "platform/system/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system/Text.h"

namespace plat {
namespace {

BoxShower shower = nullptr;

int to_stderr(BoxKind kind, const char* title, const char* text, bool yes) {
    std::fprintf(stderr, "[%s] %s\n", title, cp1252_to_utf8(text).c_str());
    std::fflush(stderr);
    if (kind != BoxKind::ask) return 1;
    return yes ? 1 : 0;
}

}  // namespace

void set_box_shower(BoxShower s) {
    shower = s;
}

int message_box(BoxKind kind, const char* title, const char* text) {
    const char* mode = std::getenv("ZM_MSGBOX");
    if (mode && std::strncmp(mode, "stderr", 6) == 0)
        return to_stderr(kind, title, text, std::strcmp(mode, "stderr:yes") == 0);
    int answer = shower ? shower(kind, title, text) : -1;
    return answer < 0 ? to_stderr(kind, title, text, false) : answer;
}

}  // namespace plat
