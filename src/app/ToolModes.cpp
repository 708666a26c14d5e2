#include "app/ToolModes.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/memory/Dir.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "platform/system/Path.h"
#include "script/DlgRes.h"
#include "script/ScriptFile.h"
#include "script/ScriptStatementCompile.h"

namespace {

constexpr int max_text = 400;

bool folder_exists(const char* folder) {
    std::string f = folder;
    while (!f.empty() && (f.back() == '\\' || f.back() == '/')) f.pop_back();
    return Misc::dir_exists(f.c_str());
}

void make_folder(const char* folder) {
    if (folder_exists(folder)) return;
    std::string f = plat::resolve_path(folder);
    while (!f.empty() && f.back() == '/') f.pop_back();
    ::mkdir(f.c_str(), 0777);
}

void delete_file(const std::string& name) {
    if (Misc::file_exists(name.c_str())) std::remove(plat::resolve_path(name).c_str());
}

void write_line(File& f, const std::string& text) {
    f.write(text.data(), uint32_t(text.size()));
    f.write("\r\n", 2);
}

// The scripts of the folder, taken from the last listed to the first; a
// missing or unreadable one is skipped.
template <class Each>
void for_each_script(Each each) {
    Dir dir;
    dir.read((std::string(script_folder) + "*.txt").c_str(), false);
    for (int i = dir.size(); i >= 1; --i) {
        const std::string name = dir.get(i)->name;
        std::string text;
        if (read_script_file(script_folder + name, text)) each(name, text.c_str());
    }
}

int count_scripts() {
    Dir dir;
    return dir.read((std::string(script_folder) + "*.txt").c_str(), false);
}

// Writes the entries of the table once each, numbered without gaps.
void write_extracted(const DlgRes& table, File& out) {
    int number = 1;
    for (int i = 1; i <= table.get_count(); ++i) {
        const DlgEntry* e = table.get_entry(i);
        const int len = e->text_length < max_text ? e->text_length : max_text;
        bool seen = false;
        for (int j = 1; j < i && !seen; ++j) {
            const DlgEntry* o = table.get_entry(j);
            const int olen = o->text_length < max_text ? o->text_length : max_text;
            seen = olen == len && std::memcmp(o->text, e->text, size_t(len)) == 0;
        }
        if (seen) continue;
        char head[16];
        std::snprintf(head, sizeof head, "%03d", number++);
        const std::string text(e->text, size_t(len));
        write_line(out, head);
        write_line(out, text);
        write_line(out, text);
        write_line(out, "~");
    }
}

}  // namespace

int run_script_tool() {
    if (!folder_exists(script_folder)) return 0;
    make_folder(extracted_folder);

    const std::string log_name = "Extracted Script.log";
    delete_file(log_name);
    File log;
    log.create(log_name.c_str());
    write_line(log, std::string(Misc::format_number(count_scripts(), 1)) + " txt file(s) in the directory.");

    const std::string temp_name = std::string(extracted_folder) + "temp.res";
    delete_file(temp_name);
    File temp;
    temp.create(temp_name.c_str());
    int32_t counter = 1;

    for_each_script([&](const std::string& name, const char* text) {
        ScriptStatementCompile script;
        if (!script.compile(text)) {
            write_line(log, name + "\t\t: Complie Script Error");
            return;
        }
        const int32_t before = counter;
        std::vector<std::string> left_out;
        script.extract_dialog(counter, temp, &left_out);
        write_line(log, name + (counter != before ? "\t\t: Script Extracted Sucessfully."
                                                  : "\t\t: No dialog text was found in this script."));
        for (const std::string& t : left_out)
            write_line(log, name + "\t\t: Left out, a text with a line break or ~: " + t);
    });
    temp.close();

    DlgRes table;
    table.load(temp_name.c_str());
    const std::string out_name = std::string(extracted_folder) + "extracted_script.res";
    delete_file(out_name);
    File out;
    out.create(out_name.c_str());
    write_extracted(table, out);
    out.close();
    delete_file(temp_name);
    table.free();
    log.close();
    err.msg("Extraction Completed~!");
    return 0;
}

int run_check_localize_tool() {
    if (!folder_exists(script_folder)) return 0;
    make_folder(extracted_folder);

    const std::string log_name = "localized script.log";
    delete_file(log_name);
    File log;
    log.create(log_name.c_str());
    DlgRes table;
    table.load((std::string(extracted_folder) + "extracted_script.res").c_str());

    for_each_script([&](const std::string& name, const char* text) {
        write_line(log, name);
        ScriptStatementCompile script;
        if (!script.compile(text)) {
            write_line(log, name + "\t\t: Complie Script Error");
            return;
        }
        script.check_dialog_localization(table, log);
    });

    table.free();
    log.close();
    err.msg("Checking Completed~!");
    return 0;
}

int run_test_script_tool() {
    if (!folder_exists(script_folder)) return 0;
    for_each_script([&](const std::string& name, const char* text) {
        ScriptStatementCompile script;
        if (!script.compile(text)) err.msg("%s", ("File Name:\t" + name + "\n").c_str());
    });
    return 0;
}
