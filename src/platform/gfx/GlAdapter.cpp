#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gfx/DriverModules.h"
#include "platform/gfx/GlDevice.h"
#include "platform/gfx/GlFormats.h"
#include "platform/gfx/StandardCaps.h"
#include "platform/window/VideoModes.h"

namespace gfx {

namespace {

class GlDirect3D : public Direct3D {
  public:
    // The virtual list the display-mode chooser offers.
    GlDirect3D() {
        const std::vector<plat::VideoAdapter> adapters = plat::get_video_adapters();
        for (const plat::VideoMode& m : adapters.front().modes)
            modes.push_back({uint32_t(m.width), uint32_t(m.height), uint32_t(m.refresh_rate),
                             m.bits_per_pixel == 16 ? FMT_R5G6B5 : FMT_X8R8G8B8});
    }
    uint32_t get_adapter_count() override { return 1; }
    uint32_t get_adapter_mode_count(uint32_t adapter) override {
        return adapter == 0 ? uint32_t(modes.size()) : 0;
    }
    Result enum_adapter_modes(uint32_t adapter, uint32_t mode, DisplayMode* out) override {
        if (adapter != 0 || mode >= modes.size() || !out) return ERR_INVALID_CALL;
        *out = modes[mode];
        return OK;
    }
    Result get_adapter_display_mode(uint32_t adapter, DisplayMode* out) override {
        if (adapter != 0 || !out) return ERR_INVALID_CALL;
        *out = {800, 600, 60, FMT_X8R8G8B8};
        return OK;
    }
    Result get_adapter_description(uint32_t adapter, char* out, uint32_t size) override {
        if (adapter != 0 || !out || size == 0) return ERR_INVALID_CALL;
        std::snprintf(out, size, "%s", plat::get_video_adapters().front().description.c_str());
        return OK;
    }
    Result get_device_caps(uint32_t adapter, DevType, Caps* out) override {
        if (adapter != 0 || !out) return ERR_INVALID_CALL;
        *out = gl_caps();
        return OK;
    }
    Result check_device_format(uint32_t adapter, DevType, Format, uint32_t usage, ResourceType,
                               Format check) override {
        if (adapter != 0) return ERR_INVALID_CALL;
        if (usage & USAGE_DEPTHSTENCIL)
            return check == FMT_D24S8 || check == FMT_D24X8 || check == FMT_D16 ? OK : ERR_NOT_AVAILABLE;
        if (usage & USAGE_RENDERTARGET)
            return check == FMT_X8R8G8B8 || check == FMT_A8R8G8B8 || check == FMT_R5G6B5 ? OK
                                                                                         : ERR_NOT_AVAILABLE;
        GlFormat g;
        return gl_format_of(check, g) ? OK : ERR_NOT_AVAILABLE;
    }
    Result check_device_type(uint32_t adapter, DevType, Format display, Format back, int) override {
        if (adapter != 0) return ERR_INVALID_CALL;
        // The frame is always drawn in 32 bits and shown scaled; any listed
        // display format takes a back buffer of its own depth or 32 bits.
        if (back == display || back == FMT_X8R8G8B8 || back == FMT_A8R8G8B8) return OK;
        return ERR_NOT_AVAILABLE;
    }
    Result check_depth_stencil_match(uint32_t adapter, DevType, Format, Format, Format depth) override {
        if (adapter != 0) return ERR_INVALID_CALL;
        return depth == FMT_D24S8 || depth == FMT_D24X8 || depth == FMT_D16 ? OK : ERR_NOT_AVAILABLE;
    }
    Result create_device(uint32_t adapter, DevType, void* window, uint32_t, PresentParameters* pp,
                         Device** out) override {
        if (adapter != 0 || !window || !pp || !out) return ERR_INVALID_CALL;
        SDL_Window* w = static_cast<SDL_Window*>(window);
        if (!(SDL_GetWindowFlags(w) & SDL_WINDOW_OPENGL)) return ERR_NOT_AVAILABLE;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 5);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        // The window takes the mode's size; the frame is scaled to whatever
        // the desktop gives a full-screen window.
        if (!pp->windowed) {
            const char* full = std::getenv("ZM_FULLSCREEN");
            if (full && std::strcmp(full, "1") == 0)
                SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
            else
                SDL_SetWindowSize(w, int(pp->back_buffer_width), int(pp->back_buffer_height));
        }
        SDL_GLContext ctx = SDL_GL_CreateContext(w);
        if (!ctx) return ERR_NOT_AVAILABLE;
        SDL_GL_MakeCurrent(w, ctx);
        keep_driver_modules();
        Format display = FMT_X8R8G8B8;
        for (auto& m : modes)
            if (m.width == pp->back_buffer_width && m.height == pp->back_buffer_height &&
                m.refresh_rate == pp->full_screen_refresh_rate)
                display = m.format;
        *out = make_gl_device(w, ctx, *pp, display);
        return OK;
    }

  private:
    std::vector<DisplayMode> modes;
};

}  // namespace

Direct3D* create_gl_direct3d() {
    return new GlDirect3D();
}

}  // namespace gfx
