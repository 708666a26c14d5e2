#include <cstring>

#include "platform/image/Image.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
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

bool decode_bmp_tga(const uint8_t* data, size_t size, DecodedImage* out) {
    *out = DecodedImage{};
    if (!data || size == 0 || size > 0x7FFFFFFF) return false;
    int w = 0, h = 0, channels = 0;
    // No file kind read here codes more than 64 pixels a byte (run-length
    // packets of 128 palette pixels in two bytes), so a header asking for
    // more is damaged: refused before anything is allocated for it.
    if (!stbi_info_from_memory(data, int(size), &w, &h, &channels) || w <= 0 || h <= 0 ||
        uint64_t(w) * uint64_t(h) > uint64_t(size) * 64 + 4096)
        return false;
    stbi_uc* rgba = stbi_load_from_memory(data, int(size), &w, &h, &channels, 4);
    if (!rgba) return false;
    if (w <= 0 || h <= 0 || uint32_t(w) > max_image_edge || uint32_t(h) > max_image_edge) {
        stbi_image_free(rgba);
        return false;
    }
    bool alpha = channels == 2 || channels == 4;
    out->width = uint32_t(w);
    out->height = uint32_t(h);
    out->levels = 1;
    out->format = alpha ? gfx::FMT_A8R8G8B8 : gfx::FMT_X8R8G8B8;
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
    out->surfaces.push_back(std::move(texels));
    return true;
}

}  // namespace plat
