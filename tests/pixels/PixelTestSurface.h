// Memory surfaces for the pixel tests: rows padded past the width and guard
// bytes around the block, so a write outside the surface shows.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "pixels/PixelIo.h"
#include "pixels/PixelSurface.h"

constexpr uint8_t guard_byte = 0xA5;

class TestSurface {
  public:
    TestSurface(int w, int h, int bytes, int kind = 7, uint8_t fill = 0)
        : bytes_(bytes), pitch_(w * bytes + 3), mem_(size_t(pitch_) * h + 2 * guard, guard_byte) {
        s.bits = mem_.data() + guard;
        s.pitch = pitch_;
        s.width = w;
        s.height = h;
        s.kind = kind;
        for (int y = 0; y < h; y++) std::memset(s.pixel_ptr(0, y, bytes), fill, size_t(w) * bytes);
    }

    uint32_t get(int x, int y) const {
        const uint8_t* p = s.pixel_ptr(x, y, bytes_);
        uint32_t v = 0;
        for (int i = 0; i < bytes_; i++) v |= uint32_t(p[i]) << (8 * i);
        return v;
    }
    void set(int x, int y, uint32_t v) {
        uint8_t* p = s.pixel_ptr(x, y, bytes_);
        for (int i = 0; i < bytes_; i++) p[i] = uint8_t(v >> (8 * i));
    }
    // True when nothing outside the width × height pixels was written.
    bool guards_intact() const {
        for (size_t i = 0; i < mem_.size(); i++) {
            int64_t off = int64_t(i) - guard;
            bool inside = off >= 0 && off < int64_t(pitch_) * s.height && off % pitch_ < s.width * bytes_;
            if (!inside && mem_[i] != guard_byte) return false;
        }
        return true;
    }
    std::vector<uint32_t> pixels() const {
        std::vector<uint32_t> out;
        for (int y = 0; y < s.height; y++)
            for (int x = 0; x < s.width; x++) out.push_back(get(x, y));
        return out;
    }

    PixelSurface s;

  private:
    static constexpr int guard = 64;
    int bytes_;
    int pitch_;
    std::vector<uint8_t> mem_;
};

// A bitmap: int16 width and height, then the given bytes.
inline std::vector<uint8_t> make_bitmap(int w, int h, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b = {uint8_t(w), uint8_t(w >> 8), uint8_t(h), uint8_t(h >> 8)};
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Remap tables that make a pixel's value easy to tell: index i becomes
// 0x100 + i (2 bytes) or 0x010100 + i (3 and 4 bytes).
template <int B>
std::vector<RemapEntry<B>> test_remap() {
    std::vector<RemapEntry<B>> r(256);
    for (int i = 0; i < 256; i++) r[i] = RemapEntry<B>((B == 2 ? 0x100 : 0x010100) + i);
    return r;
}
