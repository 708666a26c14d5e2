// The files ZMSetup reads and opens from its own folder: its pictures, its
// text table, the read-me and the three internet shortcuts.
#include "Kit.h"
#include "setup/SetupFiles.h"

namespace kit {

namespace {

std::string shortcut(const char* url) {
    return std::string("[InternetShortcut]\r\nURL=") + url + "\r\n";
}

}  // namespace

void write_setup_pictures(const std::string& dir);

void write_setup_files(const std::string& dir) {
    make_dirs(dir);
    write_setup_pictures(dir);
    write_bytes(
        dir + "/" + setup::text_table_name,
        std::string("; ZMSetup's texts; %1s is the install record's file.\r\n[") + setup::text_section +
            "]\r\n"
            "Caption=Zelmora\r\n"
            "GraphicsMissing=The graphics this game needs (OpenGL 4.5) are not available on this "
            "computer.\r\n"
            "NotInstalled=Zelmora is not installed: %1s does not name version 1.00 and an existing game "
            "folder. Run scripts/run once to install it.\r\n"
            "Start=Start\r\n"
            "Cancel=Cancel\r\n"
            "Default=Default\r\n");
    write_bytes(
        dir + "/readme.htm",
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Zelmora</title></head>\n"
        "<body><h1>Zelmora</h1>\n"
        "<p>Run ZMSetup to choose the screen mode (800 x 600 or 1024 x 768) and the colour depth, "
        "then press Start to play.</p>\n"
        "<p>ZMSetup --autorun opens the start menu: play, settings, this file and the web pages.</p>\n"
        "</body></html>\n");
    write_bytes(dir + "/zelmora.url", shortcut("https://zelmora.example.org/"));
    write_bytes(dir + "/brovant.url", shortcut("https://brovant.example.org/"));
    write_bytes(dir + "/drovesk.url", shortcut("https://drovesk.example.org/"));
}

}  // namespace kit
