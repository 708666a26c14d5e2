// A modal dialog window laid out in dialog units: push buttons, drop-down
// lists, a static picture and bitmap buttons, driven by mouse and keyboard.
// What the controls hold and do belongs to a client; the window only shows
// them and reports what the person did.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace plat {

// Pixels a dialog unit (the 8-point dialog font's base units, 6 x 13).
inline constexpr float dialog_unit_x = 1.5f, dialog_unit_y = 1.625f;

enum class ControlKind { push_button, drop_list, picture, bitmap_button };

struct DialogControl {
    ControlKind kind = ControlKind::push_button;
    int id = -1;
    int x = 0, y = 0, w = 0, h = 0;  // dialog units
    std::string label;               // push and bitmap buttons
    std::string picture;             // a picture's BMP file, drawn centred at its real size
    bool is_default = false;         // the button Enter presses
};

struct DialogTemplate {
    std::string caption;
    int width = 0, height = 0;  // dialog units
    std::string icon;           // the window's icon, a BMP file; empty for none
    std::vector<DialogControl> controls;
};

class DialogClient {
  public:
    virtual ~DialogClient() = default;
    // A drop-down list's items and its selection (-1 for none).
    virtual std::vector<std::string> get_items(int id) = 0;
    virtual int get_selection(int id) = 0;
    // The person picked another item of a list.
    virtual void on_select(int id, int index) = 0;
    // A button was pressed.
    virtual void on_command(int id) = 0;
    // Escape or the window's close box.
    virtual void on_close() = 0;
    // True once the dialog is to close.
    virtual bool closed() = 0;
    // A bitmap button's BMP files for its normal, pressed and focused looks;
    // all empty for a button without bitmaps (nothing is drawn).
    virtual std::array<std::string, 3> get_bitmaps(int id) = 0;
};

// Shows the dialog centred on the screen until the client says it closed;
// 0 then, -1 when the window cannot be opened. A picture file that
// is missing or cannot be read is named once on stderr and drawn as a plain
// frame.
int run_dialog(const DialogTemplate& dialog, DialogClient& client);

// The rectangle of a control in window pixels (x, y, w, h).
std::array<int, 4> control_pixels(const DialogControl& control);

}  // namespace plat
