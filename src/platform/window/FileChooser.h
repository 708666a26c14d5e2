// The open-file chooser: a folder list (the file-type filters first, then
// ".." and the sub-folders) and the files of the shown folder that match the
// chosen filter, on the chooser window.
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
};

// 1 with the chosen file's full host path in `chosen`; 0 on cancel. Without
// a display, or with ZM_MSGBOX=stderr, it prints its title and cancels.
int choose_open_file(Window* owner, const OpenFileRequest& request, std::string& chosen);
// The chooser window itself, whatever the display: 1, 0 as above, -1 when
// the window cannot be opened.
int run_open_file_chooser(Window* owner, const OpenFileRequest& request, std::string& chosen);

}  // namespace plat
