#include "setup/Setup.h"

#include <cstdio>
#include <cstring>

#include "platform/system/ByteOrder.h"
#include "platform/system/KeyFile.h"

namespace setup {

using namespace gfx;

bool InstallRecord::installed() const {
    return std::strcmp(version, "1.00") == 0;
}

int get_format_bits(Format f) {
    switch (f) {
        case FMT_A8R8G8B8:
        case FMT_X8R8G8B8:
            return 32;
        case FMT_R5G6B5:
        case FMT_X1R5G5B5:
        case FMT_A1R5G5B5:
            return 16;
        default:
            return 0;
    }
}

// The platform's table of pixel sizes; an index format is no pixel format.
int get_format_bytes(Format f) {
    if (f == FMT_INDEX16 || f == FMT_INDEX32) return 0;
    return format_bytes(f);
}

DisplayOptions zero_record() {
    DisplayOptions r;
    r.width = r.height = r.depth = r.refresh = 0;
    r.byte_16 = r.byte_17 = 0;
    return r;
}

namespace {

std::string option_path(const std::string& folder, const char* name) {
    return folder + "/" + (name ? name : option_file_name);
}

}  // namespace

int read_option_file(DisplayOptions& record, const std::string& folder, const char* name) {
    std::FILE* f = std::fopen(option_path(folder, name).c_str(), "rb");
    if (!f) return 0;
    uint8_t b[DisplayOptions::file_size + 1];
    size_t n = std::fread(b, 1, sizeof b, f);
    std::fclose(f);
    if (n != DisplayOptions::file_size) return 0;
    record.width = le::get_i32(b);
    record.height = le::get_i32(b + 4);
    record.depth = le::get_i32(b + 8);
    record.refresh = le::get_i32(b + 12);
    record.byte_16 = b[16];
    record.byte_17 = b[17];
    return 1;
}

void write_option_file(const DisplayOptions& record, const std::string& folder, const char* name) {
    record.write(option_path(folder, name).c_str());
}

int install_directx(SetupHost&) {
    // The version query gives neither of the two platforms the installers
    // are for: nothing is started.
    return 0;
}

void DropList::reset() {
    texts.clear();
    data.clear();
    selection = -1;
}

int DropList::add(const std::string& text, int item_data) {
    texts.push_back(text);
    data.push_back(item_data);
    return count() - 1;
}

int SettingsDialog::process_message(Message message, int id, int notify) {
    if (message == Message::init_dialog) return on_init_dialog();
    switch (id) {
        case id_start:
            on_start_game();
            break;
        case id_cancel:
            on_cancel();
            break;
        case id_default:
            on_default();
            break;
        case id_mode_list:
            if (notify == notify_sel_change) on_mode_changed();
            break;
        case id_depth_list:
            if (notify == notify_sel_change) on_depth_changed();
            break;
        default:
            return 0;
    }
    return 1;
}

Format SettingsDialog::find_depth_format(uint32_t adapter, Format display_format, Format back_format) {
    if (!d3d && !(d3d = host.direct3d())) return FMT_UNKNOWN;
    for (Format d : {FMT_D24S8, FMT_D24X4S4}) {
        if (!failed(d3d->check_device_format(adapter, DEVTYPE_HAL, display_format, USAGE_DEPTHSTENCIL,
                                             RTYPE_SURFACE, d)) &&
            !failed(d3d->check_depth_stencil_match(adapter, DEVTYPE_HAL, display_format, back_format, d)))
            return d;
    }
    return FMT_UNKNOWN;
}

Format SettingsDialog::find_back_buffer_format(uint32_t adapter, Format display_format, bool windowed) {
    if (!d3d && !(d3d = host.direct3d())) return FMT_UNKNOWN;
    std::vector<Format> candidates;
    switch (get_format_bytes(display_format)) {
        case 2:
            if (display_format == FMT_X1R5G5B5 || display_format == FMT_A1R5G5B5)
                candidates = {FMT_X1R5G5B5, FMT_A1R5G5B5, FMT_R5G6B5, FMT_A4R4G4B4,
                              FMT_A8R8G8B8, FMT_X8R8G8B8, FMT_R8G8B8};
            else
                candidates = {FMT_R5G6B5,   FMT_X1R5G5B5, FMT_A1R5G5B5, FMT_A4R4G4B4,
                              FMT_A8R8G8B8, FMT_X8R8G8B8, FMT_R8G8B8};
            break;
        case 3:
            candidates = {FMT_R8G8B8,   FMT_R5G6B5,   FMT_X1R5G5B5, FMT_A1R5G5B5,
                          FMT_A4R4G4B4, FMT_A8R8G8B8, FMT_X8R8G8B8};
            break;
        case 4:
            candidates = {FMT_A8R8G8B8, FMT_X8R8G8B8, FMT_R8G8B8,  FMT_R5G6B5,
                          FMT_X1R5G5B5, FMT_A1R5G5B5, FMT_A4R4G4B4};
            break;
        default:
            candidates = {display_format};
    }
    for (Format c : candidates) {
        if (failed(d3d->check_device_format(adapter, DEVTYPE_HAL, display_format, USAGE_RENDERTARGET,
                                            RTYPE_SURFACE, c)))
            continue;
        if (failed(d3d->check_device_type(adapter, DEVTYPE_HAL, display_format, c, windowed ? 1 : 0)))
            continue;
        if (find_depth_format(adapter, display_format, c) != FMT_UNKNOWN) return c;
    }
    return FMT_UNKNOWN;
}

bool SettingsDialog::is_mode_usable(uint32_t adapter, Format display_format, bool windowed) {
    // Only the first format found counts.
    return get_format_bits(find_back_buffer_format(adapter, display_format, windowed)) != 0;
}

bool SettingsDialog::enum_mode(uint32_t index, DisplayMode& mode) {
    return d3d && !failed(d3d->enum_adapter_modes(0, index, &mode));
}

namespace {

std::string mode_text(const DisplayMode& m) {
    char text[64];
    if (m.refresh_rate != 0)
        std::snprintf(text, sizeof text, "%1u x %2u %3uHz", m.width, m.height, m.refresh_rate);
    else
        std::snprintf(text, sizeof text, "%1u x %2u", m.width, m.height);
    return text;
}

bool is_800(const DisplayMode& m) {
    return m.width == 800 && m.height == 600;
}
bool is_1024(const DisplayMode& m) {
    return m.width == 1024 && m.height == 768;
}

}  // namespace

int SettingsDialog::on_init_dialog() {
    modes.reset();
    depths.reset();
    if (!host.graphics_available() || !(d3d = host.direct3d())) {
        d3d = nullptr;
        host.show_message(graphics_missing_text());
        install_directx(host);
        return 0;
    }
    InstallRecord install = host.read_install_record();
    bool was_read = read_option_file(record, install.path) != 0;

    bool has16_800 = false, has32_800 = false, has16_1024 = false, has32_1024 = false;
    int first_800 = -1, first_1024 = -1;
    uint32_t count = d3d->get_adapter_mode_count(0);
    for (uint32_t i = 0; i < count; ++i) {
        DisplayMode m;
        if (!enum_mode(i, m) || !is_mode_usable(0, m.format, false)) continue;
        int bits = get_format_bytes(m.format) * 8;
        if (is_800(m)) {
            has16_800 |= bits == 16;
            has32_800 |= bits == 32;
        }
        if (is_1024(m)) {
            has16_1024 |= bits == 16;
            has32_1024 |= bits == 32;
        }
        if ((is_800(m) || is_1024(m)) && bits == 32) {
            int item = modes.add(mode_text(m), int(i));
            if (is_800(m) && first_800 < 0) first_800 = item;
            if (is_1024(m) && first_1024 < 0) first_1024 = item;
        }
    }

    if (was_read) {
        if (record.width == 800 || record.width == 1024) {
            bool w800 = record.width == 800;
            if (w800 ? has16_800 : has16_1024) depths.add("16-bit", 0);
            if (w800 ? has32_800 : has32_1024) depths.add("32-bit", 1);
            modes.selection = w800 ? first_800 : first_1024;
        }
        int want = record.depth == 16 ? 0 : record.depth == 32 ? 1 : -1;
        for (int k = depths.count() - 1; k >= 0 && want >= 0; --k)
            if (depths.data[k] == want) {
                depths.selection = k;
                break;
            }
    } else {
        if (has16_800 || has16_1024) depths.add("16-bit", 0);
        if (has32_800 || has32_1024) depths.add("32-bit", 1);
        if (modes.count() > 0) modes.selection = 0;
        for (int k = depths.count() - 1; k >= 0; --k)
            if (depths.data[k] == 1) {
                depths.selection = k;
                break;
            }
    }
    return 1;
}

void SettingsDialog::on_mode_changed() {
    depths.reset();
    DisplayMode selected;
    if (modes.selection < 0 || modes.selection >= modes.count() ||
        !enum_mode(uint32_t(modes.data[modes.selection]), selected))
        return;
    bool has16 = false, has32 = false;
    uint32_t count = d3d->get_adapter_mode_count(0);
    for (uint32_t i = 0; i < count; ++i) {
        DisplayMode m;
        if (!enum_mode(i, m) || !is_mode_usable(0, m.format, false)) continue;
        bool same = selected.width == 800 ? is_800(m) : selected.width == 1024 ? is_1024(m) : false;
        if (!same) continue;
        int bits = get_format_bytes(m.format) * 8;
        has16 |= bits == 16;
        has32 |= bits == 32;
    }
    if (has16) depths.selection = depths.add("16-bit", 0);
    if (has32) depths.selection = depths.add("32-bit", 1);
}

void SettingsDialog::on_default() {
    for (int k = modes.count() - 1; k >= 0; --k) {
        DisplayMode m;
        if (enum_mode(uint32_t(modes.data[k]), m) && m.width == 800) {
            modes.selection = k;
            break;
        }
    }
    for (int k = depths.count() - 1; k >= 0; --k)
        if (depths.data[k] == 1) {
            depths.selection = k;
            break;
        }
}

void SettingsDialog::on_start_game() {
    InstallRecord install = host.read_install_record();
    DisplayMode m;
    // With no mode selected (or one that no longer enumerates) the file is
    // left as it is: no mode the adapter did not list is stored.
    bool have_mode = modes.selection >= 0 && modes.selection < modes.count() &&
                     enum_mode(uint32_t(modes.data[modes.selection]), m);
    if (have_mode) {
        record.width = int32_t(m.width);
        record.height = int32_t(m.height);
        record.refresh = int32_t(m.refresh_rate);
        if (depths.selection >= 0 && depths.selection < depths.count())
            record.depth = depths.data[depths.selection] == 0 ? 16 : 32;
        write_option_file(record, install.path);
    }
    host.change_folder(install.path);
    result = 1;
    host.start_program(host.program_folder() + "/zelmora");
}

void SettingsDialog::on_cancel() {
    result = 2;
}

int settings_main(SetupHost& host, DialogRunner& runner) {
    if (!host.graphics_available()) {
        host.show_message(graphics_missing_text());
        install_directx(host);
        return 0;
    }
    if (!host.read_install_record().installed()) {
        host.show_message(not_installed_text(host.key_file_name()));
        return 0;
    }
    SettingsDialog dialog(host);
    runner.run(dialog);
    return 0;
}

}  // namespace setup
