// The extracted-text table and the script compiler on any bytes: entries
// stay inside the file, found texts are found again, and a compile either
// fails cleanly or yields texts of at most 400 characters.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DataFuzz.h"
#include "script/DlgRes.h"
#include "script/ScriptStatementCompile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    try {
        DlgRes table;
        if (table.load(fuzz::scratch_file("dialog", data, size))) {
            for (int i = 1; i <= table.get_count(); ++i) {
                const DlgEntry* e = table.get_entry(i);
                if (e->name_length <= 0 || e->text_length <= 0) std::abort();
                const std::string name(e->name, size_t(e->name_length));
                if (name.find_first_of(std::string("\r\n~\0", 4)) != std::string::npos) std::abort();
                const int16_t found = table.find(name.c_str());
                if (found < 1 || found > i) std::abort();
            }
        }
        const std::string text(reinterpret_cast<const char*>(data), size);
        ScriptStatementCompile script;
        if (script.compile(text.c_str())) {
            for (const std::string& t : script.get_dialog_texts())
                if (t.empty() || t.size() > 400) std::abort();
        } else if (!script.get_dialog_texts().empty()) {
            std::abort();
        }
    } catch (const FatalReport&) {
    }
    return 0;
}
