#include "script/ScriptStatement.h"

#include <cstdio>

#include "core/memory/File.h"
#include "script/DlgRes.h"

void ScriptStatement::extract_dialog(int32_t& counter, File& file) const {
    for (const std::string& t : dialog_texts) {
        char number[16];
        const int n = std::snprintf(number, sizeof number, "%03d\r\n", counter);
        file.write(number, uint32_t(n));
        for (int copy = 0; copy < 2; ++copy) {
            file.write(t.data(), uint32_t(t.size()));
            file.write("\r\n", 2);
        }
        file.write("~\r\n", 3);
        ++counter;
    }
}

void ScriptStatement::check_dialog_localization(const DlgRes& texts, File& log) const {
    for (const std::string& t : dialog_texts) {
        if (texts.find(t.c_str())) continue;
        log.write(t.data(), uint32_t(t.size()));
        log.write("\r\n~\r\n", 5);
    }
}
