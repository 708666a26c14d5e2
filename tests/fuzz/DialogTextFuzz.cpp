// The extracted-text table and the event-script compiler on any bytes:
// entries stay inside the file and are found again; a script either fails
// cleanly and is left empty, or runs three frames on a recording hook and
// yields dialogue texts of 1 to 400 characters.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DataFuzz.h"
#include "core/memory/File.h"
#include "script/DlgRes.h"
#include "script/ScriptStatementCompile.h"
#include "support/RecordingScriptHooks.h"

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
        RecordingScriptHooks hooks;
        ScriptStatementCompile script;
        if (script.compile(text.c_str())) {
            for (int frame = 0; frame < 3; ++frame) {
                const int32_t r = script.run(4, nullptr);
                if (r < -1 || r > 1) std::abort();
            }
            for (const std::string& t : script.collect_dialog_texts())
                if (t.empty() || t.size() > 400) std::abort();
            File out;
            out.create(fuzz::scratch_file("extracted", nullptr, 0));
            int32_t counter = 1;
            script.extract_dialog(counter, out);
        } else if (script.get_child_count() != 0) {
            std::abort();
        }
    } catch (const FatalReport&) {
    }
    return 0;
}
