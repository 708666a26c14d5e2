// The input as RESOURCE\CODEPAGE.RES: the mode it selects (every one of the
// four can be reached) steps through texts, the input's own bytes among them.
#include "DataFuzz.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/text/CharPtr.h"
#include "core/text/CodePage.h"
#include "core/text/TxtRes.h"
#include "platform/system/Path.h"

namespace {

// A scratch folder made current once, holding RESOURCE\.
void enter_scratch_folder() {
    static bool done = [] {
        std::string dir = std::string(fuzz::scratch_file("codepage_dir", nullptr, 0)) + ".d";
        mkdir(dir.c_str(), 0755);
        mkdir((dir + "/RESOURCE").c_str(), 0755);
        if (chdir(dir.c_str()) != 0) std::abort();
        return true;
    }();
    (void)done;
}

volatile uint32_t sink;

// Texts given to the operations end on a whole terminator in every mode.
const char comma[4] = {','};
const char ab[4] = {'a', 'b'};

void step_through(char* text, size_t room) {
    CharPtr p(text);
    int32_t chars = p.length();
    int32_t bytes = p.byte_size();
    if (bytes < 0 || size_t(bytes) + size_t(code_page_table.char_unit_size) > room) std::abort();
    int32_t steps = 0;
    for (CharPtr q = p; q.get_char(); q.next()) ++steps;
    if (steps != chars) std::abort();
    sink = sink + p.find_char('%').is_set() + p.find_last_char(0).is_set() + uint32_t(p.compare(text)) +
           uint32_t(p.collate_nocase_chars(ab, 2)) + uint32_t(p.count_until_any(comma)) +
           uint32_t(p.compare_chars(CharPtr(empty_text), 3));
    // Copies go to a buffer with room for twice the characters asked for.
    std::vector<char> copy(size_t(bytes) + 16, 0);
    CharPtr(copy.data()).copy_text_chars(p, 4);
    CharPtr(copy.data()).copy_text(p);
    CharPtr(copy.data()).to_upper();
    sink = sink + CharPtr(copy.data()).compare(p);
    const TxtArg args[] = {12, empty_text};
    TxtRes::format(text, args);
    for (CharPtr tokens(copy.data()); tokens.is_set();) tokens.next_token(comma);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    enter_scratch_folder();
    FILE* f = std::fopen("RESOURCE/CODEPAGE.RES", "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    plat::forget_path_cache();
    // A known mode for a file whose mode is out of range (which keeps the
    // table); this one shows no warning.
    set_code_page("ja_JP", 0, 0, "");
    try {
        load_code_page_file();
    } catch (const FatalReport&) {
        return 0;
    }
    // The input's bytes as a text, ended by a whole terminator in every mode.
    std::vector<char> text(data, data + size);
    text.resize(size + 4, 0);
    step_through(text.data(), text.size());
    char sample[] = "1,234 x %1d\x81\x40\x81";
    std::vector<char> padded(sample, sample + sizeof sample);
    padded.resize(sizeof sample + 2, 0);
    step_through(padded.data(), padded.size());
    return 0;
}
