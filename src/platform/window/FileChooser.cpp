#include "platform/window/FileChooser.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/system/MessageBox.h"
#include "platform/system/Path.h"
#include "platform/window/Chooser.h"
#include "platform/window/Window.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

bool less_no_case(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

class FileView : public ChooserClient {
  public:
    // With `typed`, the save form: a picked file's name goes into the
    // typed line.
    FileView(const OpenFileRequest& r, std::string* typed_name = nullptr) : request(r), typed(typed_name) {
        std::error_code ec;
        folder = fs::absolute(r.folder.empty() ? fs::path(".") : fs::path(r.folder), ec).lexically_normal();
        if (ec || !fs::is_directory(folder, ec)) folder = fs::current_path(ec);
        fill();
        if (r.chosen_filter) *r.chosen_filter = filter;
    }
    std::string* get_edit_text() override { return typed; }
    const fs::path& get_folder() const { return folder; }

    std::vector<std::string> get_items(int list) override {
        std::vector<std::string> out;
        if (list == 1) return files;
        for (int i = 0; i < request.filter_count; ++i)
            out.push_back((i == filter ? "[x] " : "[ ] ") + std::string(request.filters[i].label));
        out.push_back("..");
        for (const std::string& d : folders) out.push_back(d + "/");
        return out;
    }
    int get_selection(int list) override { return list == 0 ? filter : file_selection; }
    void on_select(int list, int index) override {
        if (list == 1) {
            file_selection = index;
            if (typed && index >= 0 && index < int(files.size())) *typed = files[size_t(index)];
            return;
        }
        if (index < request.filter_count) {
            filter = index;
            if (request.chosen_filter) *request.chosen_filter = filter;
        } else if (index == request.filter_count) {
            folder = folder.parent_path();
        } else {
            folder /= folders[size_t(index - request.filter_count - 1)];
        }
        fill();
    }
    std::string chosen() const {
        if (file_selection < 0 || file_selection >= int(files.size())) return {};
        return (folder / files[size_t(file_selection)]).string();
    }

  private:
    void fill() {
        folders.clear();
        files.clear();
        std::error_code ec;
        const char* pattern = request.filter_count > 0 ? request.filters[filter].pattern : "*";
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (it->is_directory(ec))
                folders.push_back(name);
            else if (wildcard_match(pattern, name))
                files.push_back(name);
        }
        std::sort(folders.begin(), folders.end(), less_no_case);
        std::sort(files.begin(), files.end(), less_no_case);
        file_selection = files.empty() ? -1 : 0;
        for (size_t i = 0; i < files.size(); ++i)
            if (!request.name.empty() && wildcard_match(request.name + ".*", files[i]))
                file_selection = int(i);
    }

    const OpenFileRequest& request;
    std::string* typed;
    fs::path folder;
    std::vector<std::string> folders, files;
    int filter = 0;
    int file_selection = -1;
};

// The save form's input on the chooser window and the message boxes.
class WindowSaveInput : public SaveFormInput {
  public:
    explicit WindowSaveInput(Window* o) : owner(o) {}
    int type_name(const SaveFileRequest& request, std::string& folder, std::string& name) override {
        std::string typed = request.name;
        FileView view(request, &typed);
        const char* const labels[2] = {"Save in", "Files"};
        const int result = run_chooser(owner, request.title, "File name: ", labels, view);
        folder = view.get_folder().string();
        name = typed;
        return result == 1 ? 1 : 0;
    }
    bool confirm(const char* title, const char* question) override {
        return message_box(BoxKind::ask, title, question) == 1;
    }

  private:
    Window* owner;
};

bool has_extension(const std::string& name) {
    const size_t dot = name.find_last_of('.'), slash = name.find_last_of('/');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot + 1 < name.size();
}

}  // namespace

int run_save_form(const SaveFileRequest& request, SaveFormInput& input, std::string& chosen) {
    chosen.clear();
    SaveFileRequest ask = request;
    // Each refusal asks again; a person who keeps refusing still gets out.
    for (int round = 0; round < 100; ++round) {
        std::string folder, name;
        if (input.type_name(ask, folder, name) != 1) return 0;
        if (name.empty()) continue;
        if (request.default_extension && request.default_extension[0] && !has_extension(name))
            name += std::string(".") + request.default_extension;
        std::error_code ec;
        const fs::path base = folder.empty() ? fs::current_path(ec) : fs::path(folder);
        const fs::path path =
            (fs::path(name).is_absolute() ? fs::path(name) : base / name).lexically_normal();
        ask.folder = path.parent_path().string();
        ask.name = path.stem().string();
        const std::string shown = path.filename().string();
        if (!fs::is_directory(path.parent_path(), ec) || fs::is_directory(path, ec)) {
            message_box(BoxKind::tell, request.title, (shown + "\nThe path does not exist.").c_str());
            continue;
        }
        if (fs::exists(path, ec)) {
            if (request.overwrite_prompt &&
                !input.confirm(request.title,
                               (shown + " already exists.\nDo you want to replace it?").c_str()))
                continue;
        } else if (request.create_prompt &&
                   !input.confirm(request.title,
                                  (shown + " does not exist.\nDo you want to create it?").c_str())) {
            continue;
        }
        chosen = path.string();
        return 1;
    }
    return 0;
}

int choose_save_file(Window* owner, const SaveFileRequest& request, std::string& chosen) {
    chosen.clear();
    if (is_headless()) {
        std::fprintf(stderr, "[chooser] %s: cancelled (no display)\n", request.title);
        return 0;
    }
    return run_save_file_chooser(owner, request, chosen);
}

int run_save_file_chooser(Window* owner, const SaveFileRequest& request, std::string& chosen) {
    WindowSaveInput input(owner);
    return run_save_form(request, input, chosen);
}

int choose_open_file(Window* owner, const OpenFileRequest& request, std::string& chosen) {
    chosen.clear();
    if (is_headless()) {
        std::fprintf(stderr, "[chooser] %s: cancelled (no display)\n", request.title);
        return 0;
    }
    return std::max(run_open_file_chooser(owner, request, chosen), 0);
}

int run_open_file_chooser(Window* owner, const OpenFileRequest& request, std::string& chosen) {
    chosen.clear();
    FileView view(request);
    const char* const labels[2] = {"Look in", "Files"};
    const std::string text = "File name: " + request.name;
    const int result = run_chooser(owner, request.title, text.c_str(), labels, view);
    if (result != 1) return result;
    chosen = view.chosen();
    std::error_code ec;
    if (chosen.empty() || !fs::is_regular_file(chosen, ec)) {
        chosen.clear();
        return 0;
    }
    return 1;
}

}  // namespace plat
