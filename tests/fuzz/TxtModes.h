// The text fuzz targets run in each of the four code-page modes, picked by
// the low bits of the first input byte; the table is filled again only when
// the mode changes.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "core/text/CodePage.h"

namespace fuzz {

inline void choose_code_page_mode(const uint8_t* data, size_t size) {
    static int current = -1;
    const int wanted = size > 0 ? data[0] & 7 : 0;
    if (wanted == current) return;
    current = wanted;
    setenv("ZM_MSGBOX", "stderr", 0);
    switch (wanted & 3) {
        case 1:
            set_code_page("ja_JP", 0, 0, "");
            break;
        case 2:
            set_code_page("none", 0, 2, "");
            break;
        case 3:
            set_code_page("none", 0, 3, wanted & 4 ? "00-FF" : "81-9F,E0-FC");
            break;
        default:
            set_code_page("none", 0, 0, "");
            break;
    }
}

}  // namespace fuzz
