#include <cctype>
#include <cstdio>
#include <string>

#include "setup/Setup.h"

namespace setup {

namespace {

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

bool starts_with_no_case(const std::string& s, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= s.size() || std::tolower((unsigned char)s[i]) != prefix[i]) return false;
    return true;
}

}  // namespace

std::string shortcut_address(const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return {};
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() <= 64 * 1024) text.append(buf, n);
    std::fclose(f);
    if (text.size() > 64 * 1024) return {};

    bool in_section = false;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = trimmed(text.substr(pos, end - pos));
        pos = end + 1;
        if (!line.empty() && line[0] == '[') {
            in_section = line == "[InternetShortcut]";
            continue;
        }
        if (!in_section || line.compare(0, 4, "URL=") != 0) continue;
        std::string url = trimmed(line.substr(4));
        if (!starts_with_no_case(url, "http://") && !starts_with_no_case(url, "https://")) return {};
        for (unsigned char c : url)
            if (c < 0x21 || c == 0x7f) return {};
        return url;
    }
    return {};
}

int AutorunMenu::on_init_dialog() {
    set_button_bitmaps(id_readme, 173, 172, 172);
    set_button_bitmaps(id_exit, 133, 132, 132);
    set_button_bitmaps(id_driver, 174, 175, 175);
    set_button_bitmaps(id_product, 170, 169, 169);
    set_button_bitmaps(id_maker, 138, 131, 131);
    if (host.read_install_record().installed()) {
        set_button_bitmaps(id_play, 118, 117, 117);
        set_button_bitmaps(id_settings, 130, 129, 129);
    } else {
        set_button_bitmaps(id_play, 135, 134, 134);
        set_button_bitmaps(id_settings, 0, 0, 0);
    }
    return 1;
}

void AutorunMenu::set_button_bitmaps(int button, int first, int second, int third) {
    bitmaps.erase(button);
    if (first || second || third) bitmaps[button] = {first, second, third};
}

bool AutorunMenu::check_graphics() {
    if (host.graphics_available() && host.direct3d()) return true;
    host.show_message(graphics_missing_text());
    install_directx(host);
    return false;
}

void AutorunMenu::on_play(int command) {
    InstallRecord install = host.read_install_record();
    if (!install.installed()) {
        open = false;
        result = command;
        // The game's installer, only from the program's own folder.
        std::string installer = host.program_folder() + "/setup";
        if (host.file_exists(installer)) host.start_program(installer);
        return;
    }
    DisplayOptions record = zero_record();
    if (!read_option_file(record, install.path)) {
        record = zero_record();
        record.width = 800;
        record.height = 600;
        record.depth = 32;
        if (!check_graphics()) return;
        gfx::Direct3D* d3d = host.direct3d();
        SettingsDialog checks(host);
        uint32_t count = d3d->get_adapter_mode_count(0);
        for (uint32_t i = 0; i < count; ++i) {
            gfx::DisplayMode m;
            if (gfx::failed(d3d->enum_adapter_modes(0, i, &m))) continue;
            if (m.width != 800 || m.height != 600 || get_format_bytes(m.format) != 4) continue;
            if (!checks.is_mode_usable(0, m.format, false)) continue;
            record.refresh = int32_t(m.refresh_rate);
            break;
        }
        write_option_file(record, install.path);
    }
    host.change_folder(install.path);
    open = false;
    result = command;
    host.start_program(host.program_folder() + "/zelmora");
}

void AutorunMenu::on_settings(int command) {
    if (!check_graphics()) return;
    if (!host.read_install_record().installed()) return;
    SettingsDialog dialog(host);
    if (runner.run(dialog) == 1) {
        open = false;
        result = command;
    }
}

int AutorunMenu::on_readme() {
    host.open_with_desktop(host.program_folder() + "/readme.htm");
    return 0;
}

int AutorunMenu::open_shortcut(const char* file) {
    std::string url = shortcut_address(host.program_folder() + "/" + file);
    if (!url.empty()) host.open_with_desktop(url);
    return 0;
}

int AutorunMenu::open_product_page() {
    return open_shortcut("zelmora.url");
}
int AutorunMenu::open_maker_page() {
    return open_shortcut("brovant.url");
}
int AutorunMenu::open_publisher_page() {
    return open_shortcut("drovesk.url");
}

int AutorunMenu::on_exit() {
    open = false;
    result = 0;
    return 0;
}

bool AutorunMenu::on_command(int id) {
    switch (id) {
        case id_play:
            on_play(id);
            return true;
        case id_settings:
            on_settings(id);
            return true;
        case id_readme:
            on_readme();
            return true;
        case id_exit:
            on_exit();
            return true;
        case id_driver:
            install_directx(host);
            return true;
        case id_product:
            open_product_page();
            return true;
        case id_maker:
            open_maker_page();
            return true;
        default:
            return false;
    }
}

}  // namespace setup
