// The cover of a font texture's texels (the A4 of A4R4G4B4, as the kit
// writes its fonts): what a glyph quad shows of each texel.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/texture/Texture2D.h"
#include "platform/gfx/Resource.h"
#include "ui/Font.h"

namespace fonttest {

// Row by row, true where the texel is covered; empty when the texture cannot
// be read. The lock is let go before the texture is drawn with again.
inline std::vector<bool> texel_cover(Font& font) {
    gfx::Texture* t = static_cast<Texture2D*>(font.texture)->texture;
    gfx::LockedRect lr;
    if (t->lock_rect(0, &lr, nullptr, gfx::LOCK_READONLY) != gfx::OK) return {};
    const int w = font.texture->width, h = font.texture->height;
    std::vector<bool> cover(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cover[size_t(y) * size_t(w) + size_t(x)] =
                (static_cast<const uint8_t*>(lr.bits)[y * lr.pitch + x * 2 + 1] >> 4) != 0;
    t->unlock_rect(0);
    return cover;
}

}  // namespace fonttest
