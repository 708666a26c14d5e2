#include "shell/window/SelectMathLibrary.h"

#include <link.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstring>

#include "core/memory/Err.h"
#include "shell/window/MathLibrary.h"
#include "shell/window/MathLibraryText.h"

namespace {

constexpr const char* program_name = "Zelmora";

void tell(const char* text) {
    MsgBox::tell(text);
}

int ask(const char* text) {
    return MsgBox::ask(text);
}

// As the file class does: a library file that cannot be opened is fatal.
void fatal(const char* text) {
    err.run("%s", text);
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

int match_linked(dl_phdr_info* info, size_t, void* data) {
    const char* name = info->dlpi_name;
    if (!name || !*name) return 0;
    const char* slash = std::strrchr(name, '/');
    const char* base = slash ? slash + 1 : name;
    if (::strcasecmp(base, math_library::linked_name) != 0) return 0;
    *static_cast<std::string*>(data) = name;
    return 1;
}

}  // namespace

std::string find_loaded_math_library() {
    std::string path;
    ::dl_iterate_phdr(match_linked, &path);
    return path;
}

int select_math_library() {
    return select_math_library({find_loaded_math_library(), math_library::program_folder()});
}

int select_math_library(const MathLibraryPlace& place) {
    using namespace math_library;
    std::string current = place.linked_path;
    if (current.empty()) {
        tell(math_text::not_loaded());
        current = find_beside(place.program_folder, linked_name);
    }
    remove_old_library(current);

    Choice chosen = choose_build(place.program_folder);
    if (chosen.path.empty()) {
        if (check_library(current) == 1) return 0;
        tell(math_text::invalid());
        return 1;
    }
    if (!exists(current)) copy_file(chosen.path, current);
    if (same_contents(current, chosen.path, Host{ask, fatal})) return 0;

    if (replace_linked(current, chosen.path))
        tell(math_text::restart(program_name).c_str());
    else
        tell(math_text::copy_by_hand(chosen.name, linked_name, program_name).c_str());
    return 1;
}
