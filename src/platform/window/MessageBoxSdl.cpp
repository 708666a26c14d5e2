#include "platform/window/MessageBoxSdl.h"

#include <SDL.h>

#include <string>

#include "platform/system/MessageBox.h"
#include "platform/system/Text.h"

namespace plat {
namespace {

SDL_Window* owner = nullptr;

// -1 when SDL cannot show the box; plat::message_box then prints it.
int show_sdl_box(BoxKind kind, const char* title, const char* text) {
    std::string utf_title = cp1252_to_utf8(title);
    std::string utf_text = cp1252_to_utf8(text);
    SDL_MessageBoxButtonData ok = {
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"};
    SDL_MessageBoxButtonData yes_no[2] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
                                          {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"}};
    SDL_MessageBoxData box = {};
    box.flags = kind == BoxKind::error ? SDL_MESSAGEBOX_ERROR
                : kind == BoxKind::ask ? SDL_MESSAGEBOX_WARNING
                                       : SDL_MESSAGEBOX_INFORMATION;
    box.window = owner;
    box.title = utf_title.c_str();
    box.message = utf_text.c_str();
    box.numbuttons = kind == BoxKind::ask ? 2 : 1;
    box.buttons = kind == BoxKind::ask ? yes_no : &ok;
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return -1;
    return pressed == 1 ? 1 : 0;
}

}  // namespace

void use_window_boxes() {
    set_box_shower(&show_sdl_box);
}

void set_box_owner(void* sdl_window) {
    owner = static_cast<SDL_Window*>(sdl_window);
}

}  // namespace plat
