// Names of morphs, targets and actors' morphs compare without case (ASCII
// letters only, whatever the host's locale).
#pragma once
#include "core/values/Misc.h"

inline int compare_names_no_case(const char* a, const char* b) {
    for (;; ++a, ++b) {
        char x = Misc::upper_char(*a), y = Misc::upper_char(*b);
        if (x != y) return int(static_cast<unsigned char>(x)) - int(static_cast<unsigned char>(y));
        if (!x) return 0;
    }
}
