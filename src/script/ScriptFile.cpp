#include "script/ScriptFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "platform/system/Path.h"
#include "script/DlgRes.h"
#include "script/ScriptBase.h"
#include "script/ScriptStatementCompile.h"

bool read_script_file(const std::string& path, std::string& text) {
    text.clear();
    const std::string host = plat::resolve_path(path);
    struct stat st;
    if (::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    FILE* f = std::fopen(host.c_str(), "rb");
    if (!f) return false;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    const size_t zero = text.find('\0');
    if (zero != std::string::npos) {
        err.msg("Damaged script file %s (a zero byte at offset %zu); only the text before it is read.",
                path.c_str(), zero);
        text.resize(zero);
    }
    return true;
}

ScriptStatementCompile* compile_script_file(const std::string& path, DlgRes*& texts) {
    texts = nullptr;
    std::string text;
    if (!read_script_file(path, text)) return nullptr;
    auto* compiled = new ScriptStatementCompile;
    compiled->set_name(path.c_str());
    if (!compiled->compile(text.c_str())) {
        delete compiled;
        return nullptr;
    }
    texts = load_extracted_texts(path.c_str());
    return compiled;
}

DlgRes* load_extracted_texts(const char* script_path) {
    char base[File::max_name + 1];
    ScriptBase::name_of_path(base, sizeof base, script_path);
    auto* table = new DlgRes;
    if (table->load((std::string("SCRIPT\\EXTRACTED\\") + base + "_extracted.res").c_str())) return table;
    delete table;
    return nullptr;
}
