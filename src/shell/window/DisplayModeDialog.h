// Chooses the adapter and display mode when the device is created: the mode
// of the settings files when the adapter offers it exactly, otherwise the
// modal chooser "Select Device and Video Mode" with the default preselected.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window/VideoModes.h"

namespace plat {
class Window;
}

class DisplayModeDialog {
  public:
    static constexpr int max_adapters = 16;

    // Whether the device has a back buffer of 16 or 32 bits for the mode; the
    // render device fills it in. By default every listed mode is usable.
    using FormatCheck = bool (*)(int adapter, const plat::VideoMode& mode);
    static FormatCheck has_back_buffer_format;
    // Where the adapters come from (tests give their own).
    using AdapterSource = std::vector<plat::VideoAdapter> (*)();
    static AdapterSource adapter_source;

    // 1 with the adapter number and the adapter's mode index, or 0.
    int run(void* instance, plat::Window* owner, int* adapter, int* mode);

    // 1 for 800 x 600, 2 for 1024 x 768, -1 otherwise (640 x 480 is never offered).
    static int mode_index(int width, int height);
    bool is_usable(int adapter, const plat::VideoMode& mode) const;

    // The dialog's procedure, in the order the chooser calls it.
    void open_dialog();
    void select_adapter(int n);
    void select_mode_entry(int entry);

    struct ModeEntry {
        std::string text;  // "800 x 600 x 32 60Hz", "1,024 x 768 x 16 "
        int mode;          // index in the adapter's list
    };
    static std::string mode_text(const plat::VideoMode& mode);

    std::vector<plat::VideoAdapter> adapters;
    int adapter_count = 0;
    int current_adapter = 0;
    int current_mode = 0;
    std::vector<ModeEntry> mode_list;
    int mode_selection = -1;  // entry of mode_list, -1 when empty

  private:
    void fill_mode_list();
    void pick_default();
    int find_stored_mode() const;
};
