// BMP through SDL's reader (every palette depth, RLE4 and RLE8, bit fields,
// header versions 3 to 5, both row orders), TGA through stb_image.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/image/Image.h"
#include "platform/system/ByteOrder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 8192
#define STBI_ASSERT(x) ((void)0)
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace plat {

namespace {

// No file kind read here codes more than 64 pixels a byte (run-length
// packets of 128 palette pixels in two bytes), so a header asking for more
// is damaged: refused before anything is allocated for it.
bool plausible_size(int64_t w, int64_t h, size_t size) {
    return w > 0 && h > 0 && w <= max_image_edge && h <= max_image_edge &&
           uint64_t(w) * uint64_t(h) <= uint64_t(size) * 64 + 4096;
}

void fill(DecodedImage* out, uint32_t w, uint32_t h, bool alpha, std::vector<uint8_t> texels) {
    out->width = w;
    out->height = h;
    out->levels = 1;
    out->format = alpha ? gfx::FMT_A8R8G8B8 : gfx::FMT_X8R8G8B8;
    out->surfaces.push_back(std::move(texels));
}

bool is_bmp(const uint8_t* data, size_t size) {
    return size >= 2 && data[0] == 'B' && data[1] == 'M';
}

bool decode_bmp(const uint8_t* data, size_t size, DecodedImage* out) {
    // The edges, from the core header (16-bit) or any later one (32-bit,
    // a negative height for rows stored top down).
    if (size < 26) return false;
    uint32_t header = le::get_u32(data + 14);
    int64_t w, h;
    if (header == 12) {
        w = le::get_u16(data + 18);
        h = le::get_u16(data + 20);
    } else {
        w = le::get_i32(data + 18);
        h = le::get_i32(data + 22);
        if (h < 0) h = -h;
    }
    if (!plausible_size(w, h, size)) return false;

    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return false;
    SDL_Surface* file = SDL_LoadBMP_RW(rw, 1);
    if (!file) return false;
    // The file's own format says whether it holds alpha: a 32-bit file or one
    // whose bit fields give an alpha mask.
    bool alpha = file->format->Amask != 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(file);
    if (!argb) return false;
    bool ok = argb->w > 0 && argb->h > 0 && uint32_t(argb->w) <= max_image_edge &&
              uint32_t(argb->h) <= max_image_edge && !SDL_MUSTLOCK(argb);
    if (ok) {
        const size_t row = size_t(argb->w) * 4;
        std::vector<uint8_t> texels(row * size_t(argb->h));
        const auto* pixels = static_cast<const uint8_t*>(argb->pixels);
        for (int y = 0; y < argb->h; ++y) {
            // ARGB8888 words are blue, green, red, alpha in memory.
            uint8_t* d = &texels[size_t(y) * row];
            std::memcpy(d, pixels + size_t(y) * size_t(argb->pitch), row);
            if (!alpha)
                for (size_t x = 3; x < row; x += 4) d[x] = 0xFF;
        }
        fill(out, uint32_t(argb->w), uint32_t(argb->h), alpha, std::move(texels));
    }
    SDL_FreeSurface(argb);
    return ok;
}

// stb_image reads past the end of a TGA as zero bytes, so a cut file would
// decode with black rows: the pixel data it reads must all be there. The
// colour map is skipped as stb_image skips it.
bool tga_data_complete(const uint8_t* data, size_t size) {
    if (size < 18) return false;
    const uint64_t pixels = uint64_t(le::get_u16(data + 12)) * le::get_u16(data + 14);
    const uint32_t pixel_bytes = (data[16] + 7u) / 8;
    uint64_t at = 18u + data[0];
    if (data[1]) at += le::get_u16(data + 3) + uint64_t(le::get_u16(data + 5)) * ((data[7] + 7u) / 8);
    if (data[2] < 8) return at + pixels * pixel_bytes <= size;
    for (uint64_t done = 0; done < pixels;) {
        if (at >= size) return false;
        const uint8_t packet = data[at++];
        const uint64_t count = std::min<uint64_t>((packet & 0x7Fu) + 1, pixels - done);
        at += packet & 0x80 ? pixel_bytes : count * pixel_bytes;
        if (at > size) return false;
        done += count;
    }
    return true;
}

bool decode_tga(const uint8_t* data, size_t size, DecodedImage* out) {
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, int(size), &w, &h, &channels) || !plausible_size(w, h, size) ||
        !tga_data_complete(data, size))
        return false;
    stbi_uc* rgba = stbi_load_from_memory(data, int(size), &w, &h, &channels, 4);
    if (!rgba) return false;
    if (w <= 0 || h <= 0 || uint32_t(w) > max_image_edge || uint32_t(h) > max_image_edge) {
        stbi_image_free(rgba);
        return false;
    }
    bool alpha = channels == 2 || channels == 4;
    std::vector<uint8_t> texels(size_t(w) * h * 4);
    for (size_t i = 0, n = size_t(w) * h; i < n; ++i) {
        const stbi_uc* s = rgba + i * 4;
        uint8_t* d = &texels[i * 4];
        d[0] = s[2];  // blue, green, red, alpha in memory
        d[1] = s[1];
        d[2] = s[0];
        d[3] = alpha ? s[3] : 0xFF;
    }
    stbi_image_free(rgba);
    fill(out, uint32_t(w), uint32_t(h), alpha, std::move(texels));
    return true;
}

}  // namespace

bool decode_bmp_tga(const uint8_t* data, size_t size, DecodedImage* out) {
    *out = DecodedImage{};
    if (!data || size == 0 || size > 0x7FFFFFFF) return false;
    return is_bmp(data, size) ? decode_bmp(data, size, out) : decode_tga(data, size, out);
}

}  // namespace plat
