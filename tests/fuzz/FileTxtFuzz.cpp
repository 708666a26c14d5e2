// The input as a text file read through every reader operation; the first
// byte picks the code page mode that the text copy steps by.
#include "DataFuzz.h"

#include <cstring>

#include "core/text/CodePage.h"
#include "core/text/FileTxt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    static int mode = -1;
    const int wanted = size > 0 ? data[0] % 3 : 0;
    if (wanted != mode) {
        // Mode 0, the double-byte code page of mode 1, and listed lead bytes.
        set_code_page(wanted == 1 ? "ja_JP" : "none", 0, wanted == 2 ? 3 : 0, "00-FF");
        mode = wanted;
    }
    const char* path = fuzz::scratch_file("filetxt", data, size);
    volatile uint32_t sink = 0;
    try {
        FileTxt file(path);
        char buffer[64];
        for (int step = 0; !file.is_eof() && step < 2000; ++step) {
            switch (step % 7) {
                case 0:
                    if (const char* t = file.read_token(step % 2)) sink = sink + uint32_t(std::strlen(t));
                    break;
                case 1:
                    sink = sink + uint32_t(file.read_text(buffer, int32_t(sizeof buffer)));
                    if (std::strlen(buffer) >= sizeof buffer) std::abort();
                    break;
                case 2:
                    file.read_field(buffer, int32_t(sizeof buffer) - 1);
                    if (std::strlen(buffer) >= sizeof buffer) std::abort();
                    break;
                case 3:
                    sink = sink + (file.read_float() > 0.0);
                    break;
                case 4:
                    sink = sink + uint32_t(file.get_char(step % 3 != 0));
                    break;
                case 5:
                    if (file.find("=")) sink = sink + 1;
                    break;
                default:
                    file.next_line();
                    break;
            }
        }
    } catch (const FatalReport&) {
    }
    return 0;
}
