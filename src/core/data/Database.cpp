#include "core/data/Database.h"

#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "platform/system/ByteOrder.h"

#include <cstdio>
#include <cstring>

// The source name of this file's blocks in the allocator's reports.
constexpr const char* source_tag = "db";

namespace {

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

// A descriptor's name (at most 11 bytes, NUL-terminated when shorter)
// against a text, without regard to case.
bool name_matches(const uint8_t* descriptor, const char* name) {
    int i = 0;
    for (; i < Database::name_size && descriptor[i]; ++i)
        if (!name[i] || lower(char(descriptor[i])) != lower(name[i])) return false;
    return name[i] == 0;
}

}  // namespace

struct Database::WritePlan {
    int32_t skip_record = 0;
    const uint8_t* extra_record = nullptr;
    const uint8_t* new_field = nullptr;
    const uint8_t* skip_field = nullptr;
};

Database::Database(const char* name, int read_all, int read_fields) {
    if (name) open(name, read_all, read_fields);
}

Database::~Database() {
    close();
}

int Database::get_u16(int at) const {
    return le::get_u16(header + at);
}

void Database::set_u16(int at, int value) {
    le::put_u16(header + at, uint16_t(value));
}

void Database::set_i32(int at, int32_t value) {
    le::put_u32(header + at, uint32_t(value));
}

void Database::fail(const char* reason) const {
    err.run("Damaged DataBase %s (%s)", label, reason);
}

// The header against the bytes there are: records start at the header
// length; the end-of-file marker behind the last record may be missing.
void Database::check_layout(int64_t available) {
    if (get_header_length() < header_size + 1) fail("header length under 33");
    if (get_u16(at_rec_length) < 1) fail("record length 0");
    if (get_rec_count() < 0) fail("negative record count");
    if (get_header_length() > available) fail("header past the end");
    int64_t records_end = get_header_length() + int64_t(get_rec_count()) * get_u16(at_rec_length);
    if (records_end > available) fail("records past the end");
}

void Database::count_fields() {
    field_count = 0;
    for (int32_t at = 0; at + descriptor_size <= field_list_size; at += descriptor_size) {
        if (field_list[at] == descriptor_end) break;
        ++field_count;
    }
}

void Database::open(const char* name, int read_all, int read_fields) {
    close();
    std::snprintf(label, sizeof label, "%s", name);
    File::open(name);
    int32_t file_size = size();
    if (file_size < header_size) fail("header missing");
    if (!File::read(header, header_size)) fail("header unreadable");
    check_layout(file_size);
    if (read_fields) {
        field_list_size = get_header_length() - header_size;
        field_list = static_cast<uint8_t*>(mem.add_zeroed(uint32_t(field_list_size), source_tag, __LINE__));
        File::read(field_list, uint32_t(field_list_size));
        count_fields();
    }
    uint32_t rec_length = get_u16(at_rec_length);
    if (read_all) {
        // From record 1's deletion byte; the last byte read is the end
        // marker, which may be missing.
        uint32_t bytes = uint32_t(get_rec_count()) * rec_length + 1;
        auto* block = static_cast<uint8_t*>(mem.add_zeroed(bytes, source_tag, __LINE__));
        records = block + 1;
        owns_records = 1;
        uint32_t present = uint32_t(file_size - get_header_length());
        if (bytes > 1 && present) {
            seek(get_header_length(), -1);
            File::read(block, bytes < present ? bytes : present);
        }
        File::close();
    } else {
        rec_cache = static_cast<uint8_t*>(mem.add_zeroed(rec_length + 1, source_tag, __LINE__));
    }
    current_rec = 1;
    cached_rec = -1;
}

void Database::open_memory(const uint8_t* image, int32_t image_size, int read_fields, const char* name) {
    close();
    std::snprintf(label, sizeof label, "%s", name ? name : "");
    if (!image || image_size < header_size) fail("header missing");
    std::memcpy(header, image, header_size);
    check_layout(image_size);
    if (read_fields) {
        field_list_size = get_header_length() - header_size;
        field_list = static_cast<uint8_t*>(mem.add(uint32_t(field_list_size), source_tag, __LINE__));
        std::memcpy(field_list, image + header_size, size_t(field_list_size));
        count_fields();
    }
    records = image + get_header_length() + 1;
    owns_records = 0;
    current_rec = 1;
    cached_rec = -1;
}

void Database::close() {
    if (rec_cache) mem.del(rec_cache, source_tag, __LINE__);
    rec_cache = nullptr;
    cached_rec = -1;
    if (field_list) mem.del(field_list, source_tag, __LINE__);
    field_list = nullptr;
    field_count = 0;
    field_list_size = 0;
    if (owns_records) {
        mem.del(const_cast<uint8_t*>(records - 1), source_tag, __LINE__);
        records = nullptr;
        owns_records = 0;
    }
}

int32_t Database::get_rec_count() const {
    return le::get_i32(header + at_rec_count);
}

const uint8_t* Database::read(int32_t n) {
    if (n <= 0) n = current_rec;
    if (n < 1 || n > get_rec_count()) return nullptr;
    int32_t rec_length = get_u16(at_rec_length);
    if (records) return records + int64_t(n - 1) * rec_length;
    if (!rec_cache) return nullptr;
    if (n != cached_rec) {
        // The deletion byte, the field bytes and the byte after them.
        seek(get_header_length() + (n - 1) * rec_length, -1);
        rec_cache[rec_length] = 0;  // the end marker, when there is none
        File::read(rec_cache, uint32_t(rec_length) + 1);
        cached_rec = n;
    }
    return rec_cache + 1;
}

// Every mode holds a record's deletion byte right before its field bytes.
int Database::get_deletion_byte(int32_t n) {
    const uint8_t* fields = read(n);
    return fields ? fields[-1] : -1;
}

const uint8_t* Database::find_field(const char* name) const {
    if (!field_list || !name) return nullptr;
    for (int i = 0; i < field_count; ++i) {
        const uint8_t* d = field_list + i * descriptor_size;
        if (name_matches(d, name)) return d;
    }
    return nullptr;
}

int Database::descriptor_length(const uint8_t* d) {
    return d[at_field_type] == 'N' ? d[at_field_length] : le::get_u16(d + at_field_length);
}

int Database::get_field_type(const char* name) const {
    if (!field_list) return 0xFF;
    const uint8_t* d = find_field(name);
    return d ? d[at_field_type] : 0;
}

// The running sum of the lengths before the field. The descriptor's
// position bytes are not read: other programs leave them 0 or store a
// memory address there.
int Database::field_offset_of(const uint8_t* descriptor) const {
    int offset = 0;
    for (const uint8_t* d = field_list; d < descriptor; d += descriptor_size) offset += descriptor_length(d);
    return offset;
}

int Database::get_field_offset(const char* name) const {
    const uint8_t* d = find_field(name);
    return d ? field_offset_of(d) : -1;
}

int Database::get_field_length(const char* name) const {
    const uint8_t* d = find_field(name);
    return d ? descriptor_length(d) : -1;
}

int Database::get_field_decimals(const char* name) const {
    const uint8_t* d = find_field(name);
    return d && d[at_field_type] == 'N' ? d[at_field_decimals] : -1;
}

const uint8_t* Database::get_field(int i) const {
    if (!field_list || i < 0 || i >= field_count) return nullptr;
    return field_list + i * descriptor_size;
}

int Database::write_table(const char* file, const WritePlan& plan) {
    if (!field_list || field_count <= 0 || !records) err.run("Cannot write DataBase");
    const int32_t rec_length = get_u16(at_rec_length);
    const int32_t field_bytes = rec_length - 1;
    int new_length = plan.new_field ? descriptor_length(plan.new_field) : 0;
    int cut_at = 0, cut_length = 0;
    if (plan.skip_field) {
        int64_t at = field_offset_of(plan.skip_field);
        cut_length = descriptor_length(plan.skip_field);
        if (at < 0 || at + cut_length > field_bytes) err.run("Cannot write DataBase");
        cut_at = int(at);
    }
    int fields = field_count + (plan.new_field ? 1 : 0) - (plan.skip_field ? 1 : 0);
    int32_t count = get_rec_count() - (plan.skip_record ? 1 : 0) + (plan.extra_record ? 1 : 0);

    uint8_t out_header[header_size];
    std::memcpy(out_header, header, header_size);
    le::put_u16(out_header + at_header_length, uint16_t(descriptor_size * fields + header_size + 1));
    le::put_u32(out_header + at_rec_count, uint32_t(count));
    le::put_u16(out_header + at_rec_length, uint16_t(rec_length + new_length - cut_length));

    File out;
    out.create(file);
    static const uint8_t blank = deletion_blank, end_list = descriptor_end, end_file = file_end;
    auto put = [&](const void* p, int32_t n) { return n <= 0 || out.write(p, uint32_t(n)); };
    bool ok = put(out_header, header_size);
    for (int i = 0; ok && i < field_count; ++i) {
        const uint8_t* d = field_list + i * descriptor_size;
        if (d != plan.skip_field) ok = put(d, descriptor_size);
    }
    if (ok && plan.new_field) ok = put(plan.new_field, descriptor_size);
    ok = ok && put(&end_list, 1);
    auto put_record = [&](const uint8_t* bytes) {
        bool r = put(&blank, 1);
        if (plan.skip_field) {
            r = r && put(bytes, cut_at) &&
                put(bytes + cut_at + cut_length, field_bytes - cut_at - cut_length);
        } else {
            r = r && put(bytes, field_bytes);
        }
        for (int i = 0; r && i < new_length; ++i) r = put(&blank, 1);
        return r;
    };
    for (int32_t n = 1; ok && n <= get_rec_count(); ++n)
        if (n != plan.skip_record) ok = put_record(records + int64_t(n - 1) * rec_length);
    if (ok && plan.extra_record) ok = put_record(plan.extra_record);
    ok = ok && put(&end_file, 1);
    out.close();
    if (!ok) return 0;
    std::memcpy(header, out_header, header_size);
    field_count = fields;
    return 1;
}

int Database::save(const char* file) {
    return write_table(file, {});
}

int Database::save_with_record(const uint8_t* record, const char* file) {
    WritePlan plan;
    plan.extra_record = record;
    return write_table(file, plan);
}

int Database::save_without_record(int32_t n, const char* file) {
    if (n < 1 || n > get_rec_count()) return 0;
    WritePlan plan;
    plan.skip_record = n;
    return write_table(file, plan);
}

int Database::save_with_field(const uint8_t* descriptor, const char* file) {
    WritePlan plan;
    plan.new_field = descriptor;
    return write_table(file, plan);
}

int Database::add_field(const char* name, char type, int length, const char* file) {
    uint8_t d[descriptor_size] = {};
    for (int i = 0; i < name_size && name[i]; ++i) d[i] = uint8_t(name[i]);
    d[at_field_type] = uint8_t(type);
    int32_t position = get_u16(at_rec_length);
    for (int i = 0; i < 4; ++i) d[at_field_position + i] = uint8_t(uint32_t(position) >> (8 * i));
    d[at_field_length] = uint8_t(length);
    d[at_field_decimals] = 0;
    return save_with_field(d, file);
}

int Database::save_without_field(const char* name, const char* file) {
    const uint8_t* d = find_field(name);
    if (!d) {
        if (!field_list || field_count <= 0 || !records) err.run("Cannot write DataBase");
        return 0;
    }
    WritePlan plan;
    plan.skip_field = d;
    return write_table(file, plan);
}
