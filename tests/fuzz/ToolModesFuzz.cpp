// The tool modes' walk over the event scripts on arbitrary bytes. The input
// is cut at each "\n@@\n" into SCRIPT\EXTRACTED\extracted_script.res and the
// scripts a.txt, b.txt and Greeting.inc of SCRIPT\RPG\ (the .inc only for
// includes); then the extraction, the localisation check and the test
// compile run over them. Each ends with 0 and leaves its log; the
// extraction leaves no temporary file.
#include "ScratchFuzz.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "app/ToolModes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("toolmodes");
    std::error_code ec;
    std::filesystem::remove_all("SCRIPT", ec);
    std::filesystem::create_directories("SCRIPT/RPG");
    const char* const files[] = {"SCRIPT/EXTRACTED/extracted_script.res", "SCRIPT/RPG/a.txt",
                                 "SCRIPT/RPG/b.txt", "SCRIPT/RPG/Greeting.inc"};
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view cut = "\n@@\n";
    size_t at = 0;
    for (const char* file : files) {
        if (at > input.size()) break;
        size_t end = input.find(cut, at);
        if (end == std::string_view::npos) end = input.size();
        fuzz::put_file(file, data + at, end - at);
        at = end + cut.size();
    }
    try {
        if (run_script_tool() != 0 || run_check_localize_tool() != 0 || run_test_script_tool() != 0)
            __builtin_trap();
        if (!std::filesystem::exists("Extracted Script.log") ||
            !std::filesystem::exists("localized script.log") ||
            std::filesystem::exists("SCRIPT/EXTRACTED/temp.res"))
            __builtin_trap();
    } catch (const FatalReport&) {
    }
    return 0;
}
