#include "setup/SetupWindows.h"

namespace setup {

using plat::ControlKind;

plat::DialogTemplate settings_template(const std::string& folder) {
    plat::DialogTemplate t;
    t.caption = text(Text::caption);
    t.width = 268;
    t.height = 186;
    t.icon = folder + "/" + icon_file_name(window_icon);
    t.controls = {
        {ControlKind::push_button, id_start, 106, 163, 61, 14, text(Text::start), "", true},
        {ControlKind::push_button, id_cancel, 191, 163, 50, 14, text(Text::cancel), "", false},
        {ControlKind::push_button, id_default, 27, 163, 50, 14, text(Text::defaults), "", false},
        {ControlKind::drop_list, id_mode_list, 78, 96, 113, 48, "", "", false},
        {ControlKind::drop_list, id_depth_list, 77, 125, 113, 48, "", "", false},
        {ControlKind::picture, -1, 0, 0, 268, 185, "", folder + "/" + picture_file_name(settings_picture),
         false},
    };
    return t;
}

namespace {

// The window's input as the dialog's messages.
class SettingsClient : public plat::DialogClient {
  public:
    explicit SettingsClient(SettingsDialog& dialog) : dialog(dialog) {}

    std::vector<std::string> get_items(int id) override {
        const DropList* l = list(id);
        return l ? l->texts : std::vector<std::string>{};
    }
    int get_selection(int id) override {
        const DropList* l = list(id);
        return l ? l->selection : -1;
    }
    void on_select(int id, int index) override {
        DropList* l = list(id);
        if (!l || index < 0 || index >= l->count()) return;
        l->selection = index;
        dialog.process_message(Message::command, id, notify_sel_change);
    }
    void on_command(int id) override { dialog.process_message(Message::command, id); }
    void on_close() override { dialog.process_message(Message::command, id_cancel); }
    bool closed() override { return dialog.result != 0; }
    std::array<std::string, 3> get_bitmaps(int) override { return {}; }

  private:
    DropList* list(int id) {
        return id == id_mode_list ? &dialog.modes : id == id_depth_list ? &dialog.depths : nullptr;
    }

    SettingsDialog& dialog;
};

}  // namespace

int WindowRunner::run(SettingsDialog& dialog) {
    dialog.process_message(Message::init_dialog);
    SettingsClient client(dialog);
    if (plat::run_dialog(settings_template(host.program_folder()), client) != 0) return 0;
    return dialog.result;
}

}  // namespace setup
