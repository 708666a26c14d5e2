#include "writers/TxrWriter.h"

std::string make_txr_text(const char* title, const TxrLine* lines, size_t count) {
    std::string out = std::string(title) + "\r\n" + std::to_string(count) + "\r\n#\r\n";
    for (size_t i = 0; i < count; ++i) {
        const TxrLine& e = lines[i];
        out +=
            std::to_string(e.id) + "|" + e.category + "|" + std::to_string(e.number) + "|" + e.text + "\r\n";
    }
    return out;
}
