#include "shell/window/DisplayModeDialog.h"

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "platform/window/Chooser.h"
#include "platform/window/Window.h"
#include "shell/window/Settings.h"

namespace {

bool every_mode_usable(int, const plat::VideoMode&) {
    return true;
}

// The chooser's view of the dialog: list 0 the adapters, list 1 the modes.
class DialogView : public plat::ChooserClient {
  public:
    explicit DialogView(DisplayModeDialog& d) : dialog(d) {}
    std::vector<std::string> get_items(int list) override {
        std::vector<std::string> items;
        if (list == 0)
            for (int i = 0; i < dialog.adapter_count; ++i)
                items.push_back(dialog.adapters[size_t(i)].description);
        else
            for (const auto& e : dialog.mode_list) items.push_back(e.text);
        return items;
    }
    int get_selection(int list) override {
        return list == 0 ? dialog.current_adapter : dialog.mode_selection;
    }
    void on_select(int list, int index) override {
        if (list == 0)
            dialog.select_adapter(index);
        else
            dialog.select_mode_entry(index);
    }

  private:
    DisplayModeDialog& dialog;
};

}  // namespace

DisplayModeDialog::FormatCheck DisplayModeDialog::has_back_buffer_format = every_mode_usable;
DisplayModeDialog::AdapterSource DisplayModeDialog::adapter_source = plat::get_video_adapters;

int DisplayModeDialog::mode_index(int width, int height) {
    if (width == 800 && height == 600) return 1;
    if (width == 1024 && height == 768) return 2;
    return -1;
}

bool DisplayModeDialog::is_usable(int adapter, const plat::VideoMode& m) const {
    return mode_index(m.width, m.height) >= 0 && (m.bits_per_pixel == 16 || m.bits_per_pixel == 32) &&
           has_back_buffer_format(adapter, m);
}

std::string DisplayModeDialog::mode_text(const plat::VideoMode& m) {
    return TxtRes::format_text("%1d x %2d x %3d %4z%4?{Hz|}", m.width, m.height, m.bits_per_pixel,
                               m.refresh_rate);
}

void DisplayModeDialog::fill_mode_list() {
    mode_list.clear();
    const auto& modes = adapters[size_t(current_adapter)].modes;
    for (size_t i = 0; i < modes.size(); ++i)
        if (is_usable(current_adapter, modes[i])) mode_list.push_back({mode_text(modes[i]), int(i)});
}

void DisplayModeDialog::pick_default() {
    const auto& modes = adapters[size_t(current_adapter)].modes;
    int pick = -1;
    for (size_t e = 0; e < mode_list.size() && pick < 0; ++e) {
        const plat::VideoMode& m = modes[size_t(mode_list[e].mode)];
        if (m.width == 800 && m.height == 600 && m.bits_per_pixel == 32) pick = int(e);
    }
    for (size_t e = 0; e < mode_list.size() && pick < 0; ++e) {
        const plat::VideoMode& m = modes[size_t(mode_list[e].mode)];
        if (m.width == 800 && m.height == 600) pick = int(e);
    }
    if (pick < 0 && !mode_list.empty()) pick = 0;
    select_mode_entry(pick);
}

void DisplayModeDialog::select_mode_entry(int entry) {
    if (entry < 0 || entry >= int(mode_list.size())) {
        mode_selection = -1;
        return;
    }
    mode_selection = entry;
    current_mode = mode_list[size_t(entry)].mode;
}

void DisplayModeDialog::open_dialog() {
    fill_mode_list();
    pick_default();
}

void DisplayModeDialog::select_adapter(int n) {
    if (n < 0 || n >= adapter_count || n == current_adapter) return;
    current_adapter = n;
    fill_mode_list();
    pick_default();
}

int DisplayModeDialog::find_stored_mode() const {
    const auto& modes = adapters[0].modes;
    for (size_t i = 0; i < modes.size(); ++i) {
        const plat::VideoMode& m = modes[i];
        if (is_usable(0, m) && m.width == settings.screen_width && m.height == settings.screen_height &&
            m.refresh_rate == settings.refresh_rate && m.bits_per_pixel == settings.color_depth)
            return int(i);
    }
    return -1;
}

int DisplayModeDialog::run(void*, plat::Window* owner, int* adapter, int* mode) {
    adapters = adapter_source();
    if (adapters.size() > size_t(max_adapters)) adapters.resize(max_adapters);
    adapter_count = int(adapters.size());
    if (adapter_count == 0) return 0;
    current_adapter = 0;

    if (Misc::file_exists(option_file_name)) {
        int stored = find_stored_mode();
        if (stored >= 0) {
            *adapter = 0;
            *mode = stored;
            return 1;
        }
    }

    open_dialog();
    int result = 1;  // headless: the default is taken
    if (!plat::is_headless()) {
        DialogView view(*this);
        const char* const labels[2] = {"Device", "Video mode"};
        result = plat::run_chooser(owner, "Zelmora", "Select Device and Video Mode", labels, view);
    }
    if (result != 1 || mode_selection < 0) return 0;
    *adapter = current_adapter;
    *mode = current_mode;
    return 1;
}
