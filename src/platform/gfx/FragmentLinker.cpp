#include "platform/gfx/FragmentLinker.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/gfx/Device.h"

namespace gfx {

namespace {

constexpr size_t MAX_NAME = 63;

bool is_name(const std::string& s) {
    if (s.empty() || s.size() > MAX_NAME || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
    return true;
}

// Splits a directive line into at most three words; false for more.
bool split_words(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words.size() <= 3;
}

bool is_ident_char(char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
}

}  // namespace

bool FragmentLinker::fail(const std::string& why) {
    last_error = why;
    return false;
}

bool FragmentLinker::add_fragments(const void* data, size_t size) {
    if (!data && size) return fail("no data");
    if (size > MAX_FILE_SIZE) return fail("file too large");
    const char* text = static_cast<const char*>(data);
    std::vector<Fragment> new_fragments;
    std::vector<Constant> new_constants;
    std::string new_globals, new_locals;
    enum { NONE, GLOBAL, LOCAL, FRAGMENT } section = NONE;
    std::vector<std::string> words;
    size_t pos = 0;
    int line_no = 0;
    auto known = [&](const std::string& name, bool fragment) {
        if (fragment) {
            for (auto& f : fragments)
                if (f.name == name) return true;
            for (auto& f : new_fragments)
                if (f.name == name) return true;
        } else {
            for (auto& c : constants)
                if (c.name == name) return true;
            for (auto& c : new_constants)
                if (c.name == name) return true;
        }
        return false;
    };
    while (pos < size) {
        size_t end = pos;
        while (end < size && text[end] != '\n') ++end;
        std::string line(text + pos, end - pos);
        pos = end + 1;
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (char ch : line) {
            unsigned char u = static_cast<unsigned char>(ch);
            if ((u < 0x20 && ch != '\t') || u >= 0x7F)
                return fail("line " + std::to_string(line_no) + ": not plain text");
        }
        if (!line.empty() && line[0] == '#') continue;
        if (!line.empty() && line[0] == '@') {
            if (!split_words(line, words))
                return fail("line " + std::to_string(line_no) + ": too many words");
            const std::string& d = words[0];
            bool named = d == "@constant" || d == "@fragment";
            if (named &&
                (words.size() < 2 || !is_name(words[1]) || (words.size() == 3 && !is_name(words[2]))))
                return fail("line " + std::to_string(line_no) + ": bad name");
            if (d == "@constant") {
                if (known(words[1], false)) return fail("constant " + words[1] + " defined twice");
                new_constants.push_back({words[1], words.size() == 3 ? words[2] : ""});
            } else if (d == "@fragment") {
                if (known(words[1], true)) return fail("fragment " + words[1] + " defined twice");
                new_fragments.push_back({words[1], words.size() == 3 ? words[2] : "", ""});
                section = FRAGMENT;
            } else if (d == "@global" && words.size() == 1) {
                section = GLOBAL;
            } else if (d == "@local" && words.size() == 1) {
                section = LOCAL;
            } else {
                return fail("line " + std::to_string(line_no) + ": unknown directive " + d.substr(0, 32));
            }
            continue;
        }
        if (section == NONE) {
            if (line.find_first_not_of(" \t") == std::string::npos) continue;
            return fail("line " + std::to_string(line_no) + ": text outside a section");
        }
        std::string& to = section == GLOBAL  ? new_globals
                          : section == LOCAL ? new_locals
                                             : new_fragments.back().body;
        to += line;
        to += '\n';
    }
    for (auto& f : new_fragments) fragments.push_back(std::move(f));
    for (auto& c : new_constants) constants.push_back(std::move(c));
    globals += new_globals;
    locals += new_locals;
    return true;
}

uint32_t FragmentLinker::get_fragment_id(const char* name) const {
    if (!name) return UNKNOWN;
    for (size_t i = 0; i < fragments.size(); ++i)
        if (fragments[i].name == name) return uint32_t(i + 1);
    return UNKNOWN;
}

uint32_t FragmentLinker::get_constant_id(const char* name) const {
    if (!name) return UNKNOWN;
    for (size_t i = 0; i < constants.size(); ++i)
        if (constants[i].name == name) return uint32_t(i + 1);
    return UNKNOWN;
}

int FragmentLinker::get_constant_register(uint32_t id, int element) const {
    auto it = assigned.find(id);
    if (it == assigned.end() || element < 0 || element >= it->second.count) return -1;
    return it->second.base + element;
}

void FragmentLinker::clear_assignments() {
    assigned.clear();
}

void FragmentLinker::clear_reservations() {
    reserved_first = 0;
    reserved_last = -1;
}

void FragmentLinker::reserve_registers(int first, int last) {
    reserved_first = first;
    reserved_last = last;
}

// The fragment's text with "$i" replaced by its element and each constant
// NAME[ by the register base of the constant in this program.
std::string FragmentLinker::expand(const std::string& body, int element,
                                   std::map<uint32_t, Assignment>& used) {
    std::string out;
    out.reserve(body.size());
    size_t i = 0;
    while (i < body.size()) {
        if (body[i] == '$' && i + 1 < body.size() && body[i + 1] == 'i') {
            out += std::to_string(element);
            i += 2;
            continue;
        }
        if (!is_ident_char(body[i]) || (i > 0 && is_ident_char(body[i - 1]))) {
            out += body[i++];
            continue;
        }
        size_t j = i;
        while (j < body.size() && is_ident_char(body[j])) ++j;
        std::string word = body.substr(i, j - i);
        uint32_t id = j < body.size() && body[j] == '[' ? get_constant_id(word.c_str()) : UNKNOWN;
        auto it = id == UNKNOWN ? used.end() : used.find(id);
        if (it != used.end()) {
            out += "c[" + std::to_string(it->second.base) + " + ";
            j += 1;
        } else {
            out += word;
        }
        i = j;
    }
    return out;
}

Result FragmentLinker::link(Device* device, const uint32_t* list, const uint32_t* declaration,
                            uint32_t* handle, uint32_t usage, uint32_t) {
    assigned.clear();
    linked.clear();
    last_error.clear();
    if (!device || !list || !declaration || !handle) {
        fail("missing argument");
        return ERR_INVALID_CALL;
    }
    std::vector<const Fragment*> chosen;
    for (const uint32_t* f = list; *f; ++f) {
        if (*f == UNKNOWN || *f > fragments.size()) {
            fail("unknown fragment in the list");
            return ERR_INVALID_CALL;
        }
        chosen.push_back(&fragments[*f - 1]);
        if (chosen.size() > 256) {
            fail("fragment list too long");
            return ERR_INVALID_CALL;
        }
    }
    std::map<std::string, int> group_size;
    for (auto* f : chosen)
        if (!f->group.empty()) ++group_size[f->group];

    // Registers for every constant a chosen fragment names, outside the
    // reserved range.
    std::map<uint32_t, Assignment> used;
    int next = 0;
    for (auto* f : chosen)
        for (size_t c = 0; c < constants.size(); ++c) {
            uint32_t id = uint32_t(c + 1);
            if (used.count(id)) continue;
            const std::string& name = constants[c].name;
            size_t at = f->body.find(name + "[");
            while (at != std::string::npos && at > 0 && is_ident_char(f->body[at - 1]))
                at = f->body.find(name + "[", at + 1);
            if (at == std::string::npos) continue;
            int count = constants[c].group.empty() ? 1 : std::max(1, group_size[constants[c].group]);
            int base = next;
            while (base <= reserved_last && base + count > reserved_first) base = reserved_last + 1;
            if (base + count > int(VS_CONSTANT_REGISTERS)) {
                fail("too many constants");
                return ERR_INVALID_CALL;
            }
            used[id] = {base, count};
            next = base + count;
        }

    std::string src = "#version 450 core\n";
    for (uint32_t r = 0; r < VS_INPUT_REGISTERS; ++r)
        src += "layout(location = " + std::to_string(r) + ") in vec4 v" + std::to_string(r) + ";\n";
    src += "uniform vec4 c[" + std::to_string(VS_CONSTANT_REGISTERS) + "];\n";
    src += "uniform vec4 u_viewport;\n";
    src += "out vec4 v_diffuse;\nout vec4 v_specular;\nout vec4 v_tex[4];\nout float v_fog_dist;\n";
    src += globals;
    src += "void main() {\n";
    src += "vec4 oPos = vec4(0.0, 0.0, 0.0, 1.0);\nvec4 oD0 = vec4(0.0);\nvec4 oD1 = vec4(0.0);\n";
    src +=
        "vec4 oT[4] = vec4[4](vec4(0.0, 0.0, 0.0, 1.0), vec4(0.0, 0.0, 0.0, 1.0), vec4(0.0, 0.0, 0.0, 1.0), "
        "vec4(0.0, 0.0, 0.0, 1.0));\n";
    src += "float oFog = 1.0;\nfloat oPts = 1.0;\n";
    src += locals;
    std::map<std::string, int> group_element;
    for (auto* f : chosen) {
        int element = f->group.empty() ? 0 : group_element[f->group]++;
        src += "{ // " + f->name + "\n" + expand(f->body, element, used) + "}\n";
    }
    // Pixel centres as the fixed-function stage places them.
    src += "gl_Position = oPos;\n";
    src += "gl_Position.x += gl_Position.w / u_viewport.z;\n";
    src += "gl_Position.y -= gl_Position.w * (1.0 - 1.0 / 128.0) / u_viewport.w;\n";
    src += "v_diffuse = clamp(oD0, 0.0, 1.0);\n";
    src += "v_specular = vec4(clamp(oD1.rgb, 0.0, 1.0), clamp(oFog, 0.0, 1.0));\n";
    src += "v_tex = oT;\nv_fog_dist = abs(oPos.w);\ngl_PointSize = oPts;\n}\n";
    linked = src;

    Result r = device->create_vertex_shader(declaration, linked.c_str(), usage, handle);
    if (failed(r)) {
        fail("the device refused the program");
        return r;
    }
    assigned = std::move(used);
    return OK;
}

Result FragmentLinker::delete_shader(Device* device, uint32_t handle) {
    if (!device) return ERR_INVALID_CALL;
    return device->delete_vertex_shader(handle);
}

}  // namespace gfx
