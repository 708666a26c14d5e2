// The dialogue box: the lines it shows.
#pragma once

class DialogSystem {
  public:
    void init() {}
    void deinit() { clear(); }
    // Destroys every dialogue.
    void clear() { dialog_count = 0; }
    // Greater than 0 while a dialogue is shown.
    int get_dialog_count() const { return dialog_count; }
    int dialog_count = 0;
};

extern DialogSystem dialog_system;
