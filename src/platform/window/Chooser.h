// A small modal chooser window with a caption, a line of text, two lists and
// OK / Cancel, standing in for a dialog box with two drop-down lists; the
// client may give it a line to type into.
#pragma once
#include <string>
#include <vector>

namespace plat {

class Window;

// What the chooser shows; it asks again after every change it reports.
class ChooserClient {
  public:
    virtual ~ChooserClient() = default;
    virtual std::vector<std::string> get_items(int list) = 0;
    virtual int get_selection(int list) = 0;
    // The person picked another entry of a list (the client may refill lists).
    virtual void on_select(int list, int index) = 0;
    // A line the person types into, shown after the chooser's text; null
    // for none.
    virtual std::string* get_edit_text() { return nullptr; }
};

// Shows the chooser over `owner` until OK (1), Cancel or closing (0); -1 when
// the chooser cannot be opened. `labels` names the two lists.
int run_chooser(Window* owner, const char* caption, const char* text, const char* const labels[2],
                ChooserClient& client);

}  // namespace plat
