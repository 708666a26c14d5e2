// The file chooser: a folder list (the file-type filters first, then ".."
// and the sub-folders) and the files of the shown folder that match the
// chosen filter, on the chooser window. Its open form picks an existing
// file; its save form takes a typed name and asks before it creates or
// replaces a file.
#pragma once
#include <string>

namespace plat {

class Window;

struct FileFilter {
    const char* label;    // "SMO (*.SMO)"
    const char* pattern;  // "*.SMO"
};

struct OpenFileRequest {
    const char* title = "";
    std::string folder;  // host folder it opens in
    std::string name;    // file name proposed (selected when present)
    const FileFilter* filters = nullptr;
    int filter_count = 0;  // the first is selected
    // When set, receives the 0-based filter shown when the chooser closes.
    int* chosen_filter = nullptr;
};

// 1 with the chosen file's full host path in `chosen`; 0 on cancel. Without
// a display, or with ZM_MSGBOX=stderr, it prints its title and cancels.
int choose_open_file(Window* owner, const OpenFileRequest& request, std::string& chosen);
// The chooser window itself, whatever the display: 1, 0 as above, -1 when
// the window cannot be opened.
int run_open_file_chooser(Window* owner, const OpenFileRequest& request, std::string& chosen);

struct SaveFileRequest : OpenFileRequest {
    const char* default_extension = "";  // added to a name without one ("MAP")
    bool create_prompt = true;           // ask before a file is created
    bool overwrite_prompt = true;        // ask before a file is replaced
};

// What the save form asks of the person.
class SaveFormInput {
  public:
    virtual ~SaveFormInput() = default;
    // 1 with the name typed or picked in `name` (a file name, a path below
    // `folder`, or a full path) and the folder shown then in `folder`; 0 on
    // cancel.
    virtual int type_name(const SaveFileRequest& request, std::string& folder, std::string& name) = 0;
    // True for Yes.
    virtual bool confirm(const char* title, const char* question) = 0;
};

// The save form over its input: the name made a full path in the folder,
// the default extension added to a name without one; a folder that does
// not exist or a name that is a folder is told and the name asked again; an
// existing file asks to be replaced, a missing one to be created (each when
// the request says so), and a No asks for the name again. 1 with the full
// path in `chosen`; 0 on cancel.
int run_save_form(const SaveFileRequest& request, SaveFormInput& input, std::string& chosen);
// The save form on the chooser window with Yes/No boxes; without a display,
// or with ZM_MSGBOX=stderr, it prints its title and cancels.
int choose_save_file(Window* owner, const SaveFileRequest& request, std::string& chosen);
// The save form on the chooser window whatever the display: 1, 0 as above.
int run_save_file_chooser(Window* owner, const SaveFileRequest& request, std::string& chosen);

}  // namespace plat
