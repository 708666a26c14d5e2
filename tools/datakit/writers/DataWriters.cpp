#include "writers/DataWriters.h"

#include "core/data/Database.h"
#include "core/data/Lzw.h"
#include "core/data/ResourceIdx.h"
#include "core/data/ResourceLx.h"
#include "core/memory/Mem.h"
#include "platform/system/ByteOrder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace writers {

namespace {

void put8(Bytes& b, int v) {
    b.push_back(uint8_t(v));
}
void set32(Bytes& b, size_t at, int64_t v) {
    le::put_u32(b.data() + at, uint32_t(v));
}
void append(Bytes& b, const Bytes& more) {
    b.insert(b.end(), more.begin(), more.end());
}

// One packet of 256 colours: a packet count of 1, skip 0, count 0 (256),
// then the triples. Sized at once: GCC 12 reports a false -Wstringop-overread
// from the inlined growth of a vector appended to after small pushes.
Bytes colour_packet(const Bytes& rgb) {
    Bytes d(4 + rgb.size());
    le::put_u16(d.data(), 1);
    std::copy(rgb.begin(), rgb.end(), d.begin() + 4);
    return d;
}

Bytes make_indexed(const std::vector<ArchiveEntry>& entries, int count_size, int name_size) {
    Bytes b;
    int64_t n = int64_t(entries.size());
    if (count_size == 2)
        le::append_u16(b, int(n));
    else
        le::append_u32(b, n);
    int64_t offset = count_size + int64_t(name_size + 4) * (n + 1);
    auto put_entry = [&](const std::string& name, int64_t at) {
        for (int i = 0; i < name_size; ++i)
            put8(b, i < int(name.size()) && i < name_size - 1 ? name[size_t(i)] : 0);
        le::append_u32(b, at);
    };
    for (const auto& e : entries) {
        put_entry(e.name, offset);
        offset += int64_t(e.data.size());
    }
    put_entry("", offset);
    for (const auto& e : entries) append(b, e.data);
    return b;
}

}  // namespace

DbfWriter& DbfWriter::field(const std::string& name, char type, int length, int decimals) {
    fields.push_back({name, type, length, decimals});
    return *this;
}

int DbfWriter::record_length() const {
    int n = 1;
    for (const auto& f : fields) n += f.length;
    return n;
}

DbfWriter& DbfWriter::row(const std::vector<std::string>& values, char deletion) {
    Bytes r;
    r.push_back(uint8_t(deletion));
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        std::string v = i < values.size() ? values[i] : "";
        if (int(v.size()) > f.length) v.resize(size_t(f.length));
        std::string pad(size_t(f.length) - v.size(), ' ');
        std::string cell = f.type == 'N' ? pad + v : v + pad;
        r.insert(r.end(), cell.begin(), cell.end());
    }
    rows.push_back(std::move(r));
    return *this;
}

Bytes DbfWriter::bytes(bool end_marker, int header_padding) const {
    Bytes b;
    put8(b, 0x03);
    put8(b, 126);  // last update: 2026-01-01, never read
    put8(b, 1);
    put8(b, 1);
    le::append_u32(b, int64_t(rows.size()));
    le::append_u16(
        b, Database::header_size + Database::descriptor_size * int(fields.size()) + 1 + header_padding);
    le::append_u16(b, record_length());
    b.resize(Database::header_size, 0);
    int position = 1;
    for (const auto& f : fields) {
        size_t at = b.size();
        b.resize(at + Database::descriptor_size, 0);
        for (int i = 0; i < Database::name_size - 1 && i < int(f.name.size()); ++i)
            b[at + size_t(i)] = uint8_t(f.name[size_t(i)]);
        b[at + Database::at_field_type] = uint8_t(f.type);
        set32(b, at + Database::at_field_position, position);
        b[at + Database::at_field_length] = uint8_t(f.length);
        b[at + Database::at_field_decimals] = uint8_t(f.type == 'N' ? f.decimals : f.length >> 8);
        position += f.length;
    }
    put8(b, Database::descriptor_end);
    b.resize(b.size() + size_t(header_padding), 0);
    for (const auto& r : rows) append(b, r);
    if (end_marker) put8(b, Database::file_end);
    return b;
}

Bytes make_resx(const std::vector<ArchiveEntry>& entries) {
    return make_indexed(entries, ResourceIdx::count_size, ResourceIdx::name_size);
}

Bytes make_reslx(const std::vector<ArchiveEntry>& entries) {
    return make_indexed(entries, ResourceLx::count_size, ResourceLx::name_size);
}

Bytes make_item_file(const std::vector<Bytes>& items, std::vector<int32_t>* offsets) {
    Bytes b;
    for (const auto& item : items) {
        if (offsets) offsets->push_back(int32_t(b.size()));
        le::append_u32(b, int64_t(item.size()));
        append(b, item);
    }
    return b;
}

Bytes make_data_set(const std::string& set_name, const std::string& description,
                    const std::vector<ArchiveEntry>& tables) {
    DbfWriter header;
    header.field("NAME", 'C', 8).field("DESC", 'C', 60).row({set_name, description});
    std::vector<ArchiveEntry> entries{{"HEADER", header.bytes()}};
    entries.insert(entries.end(), tables.begin(), tables.end());
    return make_resx(entries);
}

Bytes lzw_pack(const void* data, size_t size) {
    Lzw lzw;
    int32_t bits = lzw.get_compressed_size(data, int32_t(size));
    Bytes out(size_t((bits + 7) / 8) + 7, 0);
    lzw.compress(data, int32_t(size), out.data());
    out.resize(size_t((bits + 7) / 8));
    return out;
}

FlcWriter::FlcWriter(int w, int h) : width(w), height(h) {}

FlcWriter& FlcWriter::frame() {
    chunks.push_back({0xF1FA, {}, {}});
    return *this;
}

FlcWriter& FlcWriter::chunk(int type, const Bytes& data) {
    if (chunks.empty() || chunks.back().type != 0xF1FA) frame();
    chunks.back().subs.push_back({type, data});
    return *this;
}

FlcWriter& FlcWriter::other_chunk(int type, const Bytes& data) {
    chunks.push_back({type, {}, data});
    return *this;
}

FlcWriter& FlcWriter::color_256(const Bytes& rgb) {
    return chunk(4, colour_packet(rgb));
}

FlcWriter& FlcWriter::color_64(const Bytes& rgb) {
    return chunk(11, colour_packet(rgb));
}

FlcWriter& FlcWriter::black() {
    return chunk(13, {});
}

FlcWriter& FlcWriter::fli_copy(const Bytes& pixels) {
    return chunk(16, pixels);
}

// Runs of three or more equal bytes repeat, the rest is copied literally.
FlcWriter& FlcWriter::byte_run(const Bytes& pixels) {
    Bytes d;
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = pixels.data() + size_t(y) * size_t(width);
        Bytes packets;
        int count = 0;
        int x = 0;
        while (x < width) {
            int run = 1;
            while (x + run < width && run < 127 && line[x + run] == line[x]) ++run;
            if (run >= 3) {
                put8(packets, run);
                put8(packets, line[x]);
                x += run;
            } else {
                int start = x, n = 0;
                while (x < width && n < 127) {
                    int r = 1;
                    while (x + r < width && r < 3 && line[x + r] == line[x]) ++r;
                    if (r >= 3) break;
                    ++x;
                    ++n;
                }
                put8(packets, -n);
                packets.insert(packets.end(), line + start, line + start + n);
            }
            ++count;
        }
        put8(d, count);
        append(d, packets);
    }
    return chunk(15, d);
}

// Every line that differs is copied whole, in literal packets.
FlcWriter& FlcWriter::delta_fli(const Bytes& before, const Bytes& after) {
    int first = -1, last = -1;
    for (int y = 0; y < height; ++y)
        if (!std::equal(before.begin() + y * width, before.begin() + (y + 1) * width,
                        after.begin() + y * width)) {
            if (first < 0) first = y;
            last = y;
        }
    Bytes d;
    if (first < 0) first = last = 0;
    le::append_u16(d, first);
    le::append_u16(d, last - first + 1);
    for (int y = first; y <= last; ++y) {
        const uint8_t* line = after.data() + size_t(y) * size_t(width);
        int packets = (width + 126) / 127;
        put8(d, packets);
        for (int x = 0; x < width; x += 127) {
            int n = std::min(127, width - x);
            put8(d, 0);
            put8(d, n);
            d.insert(d.end(), line + x, line + x + n);
        }
    }
    return chunk(12, d);
}

// Unchanged lines are skipped; a changed line is copied as words (even widths).
FlcWriter& FlcWriter::delta_flc(const Bytes& before, const Bytes& after) {
    Bytes d;
    Bytes lines;
    int coded = 0, skip = 0;
    for (int y = 0; y < height; ++y) {
        if (std::equal(before.begin() + y * width, before.begin() + (y + 1) * width,
                       after.begin() + y * width)) {
            ++skip;
            continue;
        }
        if (skip) le::append_u16(lines, -skip);
        skip = 0;
        const uint8_t* line = after.data() + size_t(y) * size_t(width);
        int words = width / 2;
        le::append_u16(lines, (words + 126) / 127);
        for (int w = 0; w < words; w += 127) {
            int n = std::min(127, words - w);
            put8(lines, 0);
            put8(lines, n);
            lines.insert(lines.end(), line + 2 * w, line + 2 * (w + n));
        }
        ++coded;
    }
    le::append_u16(d, coded);
    append(d, lines);
    return chunk(7, d);
}

Bytes FlcWriter::bytes(int frame_count, int depth) const {
    Bytes b(128, 0);
    set32(b, 6, 0);
    b[4] = 0x12;
    b[5] = 0xAF;
    int frames = frame_count < 0 ? int(chunks.size()) : frame_count;
    le::put_u16(b.data() + 6, uint16_t(frames));
    le::put_u16(b.data() + 8, uint16_t(width));
    le::put_u16(b.data() + 10, uint16_t(height));
    le::put_u16(b.data() + 12, uint16_t(depth));
    for (const auto& c : chunks) {
        size_t at = b.size();
        le::append_u32(b, 0);
        le::append_u16(b, c.type);
        if (c.type == 0xF1FA) {
            le::append_u16(b, int(c.subs.size()));
            b.resize(b.size() + 8, 0);
            for (const auto& [type, data] : c.subs) {
                le::append_u32(b, int64_t(data.size()) + 6);
                le::append_u16(b, type);
                append(b, data);
            }
        } else {
            append(b, c.raw);
        }
        set32(b, at, int64_t(b.size() - at));
    }
    set32(b, 0, int64_t(b.size()));
    return b;
}

void save(const std::string& path, const Bytes& bytes) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace writers
