// A text entry box; the one with the keyboard focus takes the key presses.
#pragma once

class TextBox {};

// Null when no text box has the focus.
extern TextBox* focused_text_box;
