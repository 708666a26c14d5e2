// The 25 text tables RESOURCE\T_*.TXR, written from the same list the text
// accessors are generated from, and the seeds of the text fuzz targets.
#include <string>

#include "Kit.h"
#include "writers/TxrWriter.h"

namespace {

std::string table_text(const TxtListTable& t) {
    return make_txr_text(("Zelmora text table " + std::string(t.name)).c_str(), t.lines, t.count);
}

void write_tables(const std::string& out) {
    for (const TxtListTable& t : txt_list)
        kit::write_bytes(out + "/RESOURCE/" + t.name + ".TXR", table_text(t));
}

void write_txr_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    kit::write_bytes(dir + "/basic.txr", table_text(txt_list[0]));
    kit::write_bytes(dir + "/error.txr", table_text(txt_list[17]));
    // The reader's corners: LF-only lines, blank lines, missing bars, an
    // early end marker, a count that overstates the entries.
    kit::write_bytes(dir + "/corners.txr",
                     std::string("title\r\n9\r\nheader\r\n  # start\r\n  1|A|1|one  two\r\n\r\n2|B|2\r\n"
                                 "3|C|x|t|u\n4|D|4|lf only\r\n5|LONGCATEGORY|5|%1d% x\x1A"
                                 "6|E|6|after the end\r\n"));
    kit::write_bytes(dir + "/long.txr", "t\r\n1\r\n#\r\n1|A|1|" + std::string(505, 'x') + "\r\n");
}

void write_format_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    const char* templates[] = {
        "%1d items",        "%1,2d and %2,3d",
        "%1,2f %2f %3,4f",  "%1z%1?{Hz|}",
        "%1p{item|items}",  "%1q{none|one|many}",
        "%1j{Mon|Tue|Wed}", "%1r and %9r",
        "100%% sure",       "%1d% x",
        "%1?yes",           "%1s, %3s",
        "%12d %0d %1",      "%1j{open|not closed",
        "%1?{a}",           "\x81\x7C%1d\x81%",
    };
    int i = 0;
    for (const char* t : templates)
        kit::write_bytes(dir + "/seed" + std::to_string(i++) + ".txt", std::string(t));
}

kit::Registration reg("texts", 20, write_tables, nullptr);
kit::Registration txr_seeds("TxrFuzz", 20, nullptr, write_txr_seeds);
kit::Registration format_seeds("TxtFormatFuzz", 20, nullptr, write_format_seeds);

}  // namespace
