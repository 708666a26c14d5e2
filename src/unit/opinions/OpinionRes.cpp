#include "unit/opinions/OpinionRes.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "platform/system/ByteOrder.h"
#include "unit/opinions/OpinionText.h"

namespace {

constexpr uint8_t magic[4] = {'O', 'P', 'R', 'S'};
// The least a definition takes: weight, trigger, subject, comparison,
// threshold, text length and sub count.
constexpr size_t least_definition = 4 + 4 + 2 + 1;

// Reads the bytes in order, refusing any read past the end.
struct Reader {
    const uint8_t* data;
    size_t size, at = 0;

    size_t left() const { return size - at; }
    bool u8(uint8_t& v) {
        if (left() < 1) return false;
        v = data[at++];
        return true;
    }
    bool u16(uint16_t& v) {
        if (left() < 2) return false;
        v = le::get_u16(data + at);
        at += 2;
        return true;
    }
    bool f32(float& v) {
        if (left() < 4) return false;
        v = le::get_f32(data + at);
        at += 4;
        return true;
    }
    bool text(std::string& out) {
        uint16_t n = 0;
        if (!u16(n) || n > OpinionDef::max_text || left() < n) return false;
        out.assign(reinterpret_cast<const char*>(data) + at, n);
        at += n;
        return out.find('\0') == std::string::npos;
    }
    bool test(OpinionTest& t) {
        return u8(t.comparison) && t.comparison >= OpinionTest::greater &&
               t.comparison <= OpinionTest::equal && f32(t.threshold);
    }
};

void put_u16(std::vector<uint8_t>& out, uint16_t v) {
    uint8_t b[2];
    le::put_u16(b, v);
    out.insert(out.end(), b, b + 2);
}

void put_test(std::vector<uint8_t>& out, const OpinionTest& t) {
    out.push_back(t.comparison);
    uint8_t b[4];
    le::put_f32(b, t.threshold);
    out.insert(out.end(), b, b + 4);
}

void put_text(std::vector<uint8_t>& out, const std::string& text) {
    put_u16(out, uint16_t(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

void tell(const char* format, const char* value) {
    char message[Err::text_size];
    std::snprintf(message, sizeof message, format, value);
    MsgBox::tell(message);
}

}  // namespace

bool OpinionTest::holds(float value) const {
    switch (comparison) {
        case greater:
            return value > threshold;
        case greater_equal:
            return value >= threshold;
        case less:
            return value < threshold;
        case less_equal:
            return value <= threshold;
        case equal:
            return value == threshold;
        default:
            return false;
    }
}

uint8_t OpinionDef::choose_sub(float value) const {
    uint8_t chosen = 0;
    for (size_t i = 0; i < subs.size(); ++i)
        if (subs[i].test.holds(value)) chosen = uint8_t(i + 1);
    return chosen;
}

const std::string& OpinionDef::get_text(uint8_t sub) const {
    return sub >= 1 && sub <= subs.size() ? subs[sub - 1u].text : text;
}

bool OpinionRes::decode(const uint8_t* data, size_t size, std::vector<OpinionDef>& out) {
    Reader r{data, size};
    uint16_t file_version = 0, count = 0;
    if (size < 8 || std::memcmp(data, magic, 4) != 0) return false;
    r.at = 4;
    if (!r.u16(file_version) || file_version != version || !r.u16(count)) return false;
    if (count > INT16_MAX || r.left() / least_definition < count) return false;
    std::vector<OpinionDef> list(count);
    for (OpinionDef& d : list) {
        uint8_t trigger = 0, sub_count = 0;
        if (!r.u8(d.weight) || d.weight < 1 || d.weight > 10 || !r.u8(trigger) || !r.u8(d.subject) ||
            d.subject < 1 || d.subject > OpinionDef::subject_count || !r.test(d.test) || !r.text(d.text) ||
            !r.u8(sub_count) || sub_count > OpinionDef::max_subs)
            return false;
        d.trigger = char(trigger);
        d.subs.resize(sub_count);
        for (OpinionSub& s : d.subs)
            if (!r.test(s.test) || !r.text(s.text)) return false;
    }
    if (r.left() != 0) return false;
    out = std::move(list);
    return true;
}

std::vector<uint8_t> OpinionRes::encode(const std::vector<OpinionDef>& list) {
    std::vector<uint8_t> out(magic, magic + 4);
    put_u16(out, version);
    put_u16(out, uint16_t(list.size()));
    for (const OpinionDef& d : list) {
        out.push_back(d.weight);
        out.push_back(uint8_t(d.trigger));
        out.push_back(d.subject);
        put_test(out, d.test);
        put_text(out, d.text);
        out.push_back(uint8_t(d.subs.size()));
        for (const OpinionSub& s : d.subs) {
            put_test(out, s.test);
            put_text(out, s.text);
        }
    }
    return out;
}

void OpinionRes::load() {
    if (!Misc::file_exists(file_name)) err.run("File %s not found", file_name);
    const std::vector<uint8_t> bytes = File::read_whole(file_name);
    if (!decode(bytes.data(), bytes.size(), defs)) err.run("File %s is damaged", file_name);
}

int OpinionRes::run_compiler_tool(int argc, char** argv) {
    if (argc != 4) {
        char message[Err::text_size];
        std::snprintf(message, sizeof message,
                      "Error: Illegal number of arguments: %d\r\nexpecting 2 arguments only.",
                      argc < 2 ? 0 : argc - 2);
        MsgBox::tell(message);
        return 1;
    }
    const char* in = argv[2];
    const char* out = argv[3];
    if (!Misc::file_exists(in)) {
        tell("Error: File not found: %s\r\n", in);
        return 1;
    }
    const std::vector<uint8_t> text = File::read_whole(in);
    std::vector<OpinionDef> list;
    OpinionTextError error;
    if (!parse_opinion_text(text.data(), text.size(), list, error)) {
        char message[Err::text_size];
        std::snprintf(message, sizeof message, "Error: line %d: %s\r\n", error.line, error.reason.c_str());
        MsgBox::tell(message);
        return 1;
    }
    const std::vector<uint8_t> bytes = encode(list);
    // Written beside the old file and renamed over it only when complete.
    const std::string temp = std::string(out) + ".TMP";
    File f;
    f.create(temp.c_str(), 1, 0);
    f.write(bytes.data(), uint32_t(bytes.size()));
    f.close();
    File::replace(temp.c_str(), out);
    return 0;
}
