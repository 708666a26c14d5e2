#include "platform/window/FileChooser.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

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
    FileView(const OpenFileRequest& r) : request(r) {
        std::error_code ec;
        folder = fs::absolute(r.folder.empty() ? fs::path(".") : fs::path(r.folder), ec).lexically_normal();
        if (ec || !fs::is_directory(folder, ec)) folder = fs::current_path(ec);
        fill();
    }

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
            return;
        }
        if (index < request.filter_count) {
            filter = index;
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
    fs::path folder;
    std::vector<std::string> folders, files;
    int filter = 0;
    int file_selection = -1;
};

}  // namespace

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
