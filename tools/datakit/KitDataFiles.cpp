// Data sets, archives, item files, packed files and animations: the sample
// data sets and the seed corpora of the data-file fuzz targets.
#include "Kit.h"

#include "writers/DataWriters.h"

#include <string>
#include <vector>

namespace {

using writers::ArchiveEntry;
using writers::Bytes;

Bytes sample_table() {
    writers::DbfWriter w;
    w.field("NAME", 'C', 12).field("PRICE", 'N', 6, 2).field("NOTE", 'C', 300);
    w.row({"Tomato", "1.25", "fresh"}).row({"Basil", "0.40", ""}).row({"Gone", "9.99", "deleted"}, '*');
    return w.bytes();
}

Bytes sample_text() {
    std::string s;
    for (int i = 0; i < 60; ++i) s += "The kitchen opens at " + std::to_string(8 + i % 4) + " o'clock. ";
    return Bytes(s.begin(), s.end());
}

std::vector<ArchiveEntry> sample_entries(bool long_names) {
    std::string tail = long_names ? "_WITH_A_LONGER_NAME" : "";
    return {{"HEADER", sample_table()},
            {"ITEM" + tail, Bytes(40, 7)},
            {"AD", {}},
            {"SOUND" + tail, sample_text()}};
}

Bytes sample_animation() {
    const int w = 16, h = 8;
    Bytes a(w * h), b(w * h), c(w * h);
    for (int i = 0; i < w * h; ++i) {
        a[size_t(i)] = uint8_t(i / 9);
        b[size_t(i)] = uint8_t(i % 5 ? a[size_t(i)] : i);
        c[size_t(i)] = uint8_t(i % 3 ? b[size_t(i)] : 200);
    }
    Bytes palette(768);
    for (int i = 0; i < 768; ++i) palette[size_t(i)] = uint8_t(i);
    writers::FlcWriter f(w, h);
    f.frame().color_256(palette).byte_run(a);
    f.frame().delta_fli(a, b);
    f.frame().delta_flc(b, c).color_64(Bytes(768, 63));
    f.other_chunk(0xF100, {1, 2, 3});
    f.frame().fli_copy(c).black();
    return f.bytes();
}

// A data set with the tables other writers registered for it.
Bytes make_kit_set(const char* set, const char* description) {
    std::vector<writers::ArchiveEntry> tables;
    for (const kit::TableEntry& t : kit::tables_of_set(set)) tables.push_back({t.name, t.make()});
    return writers::make_data_set(set, description, tables);
}

void write_data(const std::string& out) {
    writers::save(out + "/RESOURCE/STD.SET", make_kit_set("STD", "Standard data"));
    writers::save(out + "/RESOURCE/INTERFAC.SET", make_kit_set("INTERFAC", "Interface data"));
}

void seeds_dbf(const std::string& dir) {
    writers::save(dir + "/table.dbf", sample_table());
    writers::save(dir + "/no-end-marker.dbf",
                  writers::DbfWriter().field("A", 'C', 3).row({"x"}).bytes(false));
    writers::save(dir + "/padded.dbf",
                  writers::DbfWriter().field("N", 'N', 4, 1).row({"1.5"}).bytes(true, 9));
}

void seeds_resx(const std::string& dir) {
    writers::save(dir + "/archive.res", writers::make_resx(sample_entries(false)));
    writers::save(dir + "/empty.res", writers::make_resx({}));
    writers::save(dir + "/set.set", writers::make_data_set("STD", "Standard", {{"ITEM", sample_table()}}));
}

void seeds_reslx(const std::string& dir) {
    writers::save(dir + "/archive.res", writers::make_reslx(sample_entries(true)));
    writers::save(dir + "/one.res", writers::make_reslx({{"ONE", sample_text()}}));
}

void seeds_resdb(const std::string& dir) {
    writers::save(dir + "/items.res",
                  writers::make_item_file({Bytes(4, 1), {}, sample_text(), sample_table()}));
}

void seeds_lzw(const std::string& dir) {
    Bytes text = sample_text();
    writers::save(dir + "/text.lzw", writers::lzw_pack(text.data(), text.size()));
    writers::save(dir + "/abab.lzw", writers::lzw_pack("abababab", 8));
    writers::save(dir + "/empty.lzw", writers::lzw_pack("", 0));
}

void seeds_flc(const std::string& dir) {
    writers::save(dir + "/anim.flc", sample_animation());
}

kit::Registration data_sets("datasets", 100, write_data, nullptr);
kit::Registration dbf("DbfFuzz", 100, nullptr, seeds_dbf);
kit::Registration dbf_image("DbfImageFuzz", 100, nullptr, seeds_dbf);
kit::Registration resx("ResourceIdxFuzz", 100, nullptr, seeds_resx);
kit::Registration reslx("ResourceLxFuzz", 100, nullptr, seeds_reslx);
kit::Registration resdb("ResourceDbFuzz", 100, nullptr, seeds_resdb);
kit::Registration lzw("LzwFuzz", 100, nullptr, seeds_lzw);
kit::Registration flc("FlcFuzz", 100, nullptr, seeds_flc);

}  // namespace
