#include "core/values/Crc8.h"

uint32_t crc8(const void* data, uint32_t length) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    uint32_t r = 0;
    for (uint32_t i = 0; i < length; ++i) {
        r ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) r = (r & 0x80) ? ((r << 1) ^ 0x4B) & 0xFF : (r << 1) & 0xFF;
    }
    return r;
}
