// Modal boxes of the game. Texts are bytes in the game's code page (1252)
// and are converted to UTF-8 here only.
#pragma once

namespace plat {

enum class BoxKind {
    error,  // error icon, OK
    ask,    // Yes/No; Escape and closing answer No
    tell,   // information, OK
};

// Shows a box and returns 1 for Yes or OK, 0 otherwise. With ZM_MSGBOX=stderr,
// or when no display can show it, the title and text go to stderr and the
// default answer is taken (No for questions, OK otherwise); ZM_MSGBOX=
// stderr:yes answers Yes instead (tests of retry paths).
int message_box(BoxKind kind, const char* title, const char* text);

// The window that owns the boxes (an SDL_Window*), null before it exists.
void set_box_owner(void* sdl_window);

}  // namespace plat
