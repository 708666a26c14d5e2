// An adapter object with its own modes and check answers, and a host that
// records what the program would do outside itself.
#pragma once
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/Device.h"
#include "setup/Setup.h"

class FakeDirect3D : public gfx::Direct3D {
  public:
    std::vector<gfx::DisplayMode> modes;
    // Back-buffer formats the render-target check accepts.
    std::set<gfx::Format> targets = {gfx::FMT_R5G6B5, gfx::FMT_X1R5G5B5, gfx::FMT_A1R5G5B5, gfx::FMT_A8R8G8B8,
                                     gfx::FMT_X8R8G8B8};
    std::set<gfx::Format> depth_formats = {gfx::FMT_D24S8};
    // Back-buffer formats the device-type check refuses.
    std::set<gfx::Format> refused_types;

    uint32_t get_adapter_count() override { return 1; }
    uint32_t get_adapter_mode_count(uint32_t) override { return uint32_t(modes.size()); }
    gfx::Result enum_adapter_modes(uint32_t adapter, uint32_t mode, gfx::DisplayMode* out) override {
        if (adapter != 0 || mode >= modes.size()) return gfx::ERR_INVALID_CALL;
        *out = modes[mode];
        return gfx::OK;
    }
    gfx::Result get_adapter_display_mode(uint32_t, gfx::DisplayMode*) override { return gfx::ERR_FAIL; }
    gfx::Result get_adapter_description(uint32_t, char*, uint32_t) override { return gfx::ERR_FAIL; }
    gfx::Result get_device_caps(uint32_t, gfx::DevType, gfx::Caps*) override { return gfx::ERR_FAIL; }
    gfx::Result check_device_format(uint32_t, gfx::DevType, gfx::Format, uint32_t usage, gfx::ResourceType,
                                    gfx::Format f) override {
        const auto& set = usage == gfx::USAGE_DEPTHSTENCIL ? depth_formats : targets;
        return set.count(f) ? gfx::OK : gfx::ERR_NOT_AVAILABLE;
    }
    gfx::Result check_device_type(uint32_t, gfx::DevType, gfx::Format, gfx::Format back, int) override {
        return refused_types.count(back) ? gfx::ERR_NOT_AVAILABLE : gfx::OK;
    }
    gfx::Result check_depth_stencil_match(uint32_t, gfx::DevType, gfx::Format, gfx::Format,
                                          gfx::Format) override {
        return gfx::OK;
    }
    gfx::Result create_device(uint32_t, gfx::DevType, void*, uint32_t, gfx::PresentParameters*,
                              gfx::Device**) override {
        return gfx::ERR_NOT_AVAILABLE;
    }
};

class FakeHost : public setup::SetupHost {
  public:
    FakeDirect3D d3d;
    bool graphics = true;
    std::string version = "1.00";
    std::string path;    // the game folder
    std::string folder;  // the program's folder
    std::set<std::string> existing;
    std::vector<std::string> messages, started, opened, folders;
    int d3d_made = 0;

    bool graphics_available() override { return graphics; }
    gfx::Direct3D* direct3d() override {
        if (!graphics) return nullptr;
        ++d3d_made;
        return &d3d;
    }
    setup::InstallRecord read_install_record() override {
        setup::InstallRecord r;
        std::strncpy(r.version, version.c_str(), sizeof r.version - 1);
        std::strncpy(r.path, path.c_str(), sizeof r.path - 1);
        return r;
    }
    std::string key_file_name() override { return "/keys/registry.ini"; }
    void show_message(const std::string& text) override { messages.push_back(text); }
    std::string program_folder() override { return folder; }
    bool change_folder(const std::string& f) override {
        folders.push_back(f);
        return true;
    }
    bool file_exists(const std::string& p) override { return existing.count(p) != 0; }
    bool start_program(const std::string& p) override {
        started.push_back(p);
        return true;
    }
    bool open_with_desktop(const std::string& t) override {
        opened.push_back(t);
        return true;
    }
};

inline gfx::DisplayMode mode(uint32_t w, uint32_t h, uint32_t hz, gfx::Format f) {
    gfx::DisplayMode m;
    m.width = w;
    m.height = h;
    m.refresh_rate = hz;
    m.format = f;
    return m;
}
