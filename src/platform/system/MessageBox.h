// Modal boxes of the game. Texts are bytes in the game's code page (1252)
// and are converted to UTF-8 where they are shown only.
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
// stderr:yes answers Yes instead (tests of retry paths). A program that has
// no window part (platform/window) always takes the stderr way.
int message_box(BoxKind kind, const char* title, const char* text);

// The window part's boxes: shows one and returns its answer as above, or -1
// when it could not be shown. Installed by plat::use_window_boxes() (the
// program entries) and by the window part when it starts the video; null
// before, so this library needs no display library.
using BoxShower = int (*)(BoxKind kind, const char* title, const char* text);
void set_box_shower(BoxShower shower);

}  // namespace plat
