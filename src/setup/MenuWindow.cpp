#include "setup/SetupWindows.h"

namespace setup {

using plat::ControlKind;

plat::DialogTemplate menu_template(const std::string& folder) {
    plat::DialogTemplate t;
    t.caption = text(Text::caption);
    t.width = 400;
    t.height = 246;
    t.icon = folder + "/" + icon_file_name(window_icon);
    auto button = [](int id, int x, int y, int w, int h, const char* label) {
        return plat::DialogControl{ControlKind::bitmap_button, id, x, y, w, h, label, "", false};
    };
    t.controls = {
        {ControlKind::picture, -1, 0, 0, 400, 246, "", folder + "/" + picture_file_name(menu_picture), false},
        button(id_play, 0, 125, 155, 17, "PLAY"),
        button(id_settings, 0, 143, 155, 17, "Graphical Setting"),
        button(id_readme, 0, 160, 155, 17, "README"),
        button(id_exit, 0, 178, 155, 17, "EXIT"),
        button(id_driver, 4, 209, 80, 17, "DIRECTX"),
        button(id_product, 122, 212, 151, 15, "URL"),
        button(id_maker, 325, 203, 72, 29, "BROVANT"),
    };
    return t;
}

namespace {

// The window's input as the menu's commands.
class MenuClient : public plat::DialogClient {
  public:
    MenuClient(AutorunMenu& menu, std::string folder) : menu(menu), folder(std::move(folder)) {}

    std::vector<std::string> get_items(int) override { return {}; }
    int get_selection(int) override { return -1; }
    void on_select(int, int) override {}
    void on_command(int id) override { menu.on_command(id); }
    void on_close() override { menu.on_exit(); }
    bool closed() override { return !menu.open; }
    std::array<std::string, 3> get_bitmaps(int id) override {
        std::array<std::string, 3> files;
        auto it = menu.bitmaps.find(id);
        if (it == menu.bitmaps.end()) return files;
        for (size_t k = 0; k < 3; ++k)
            if (it->second[k]) files[k] = folder + "/" + picture_file_name(it->second[k]);
        return files;
    }

  private:
    AutorunMenu& menu;
    std::string folder;
};

}  // namespace

int run_menu_window(SetupHost& host, DialogRunner& runner) {
    AutorunMenu menu(host, runner);
    menu.on_init_dialog();
    MenuClient client(menu, host.program_folder());
    plat::run_dialog(menu_template(host.program_folder()), client);
    return 0;
}

}  // namespace setup
