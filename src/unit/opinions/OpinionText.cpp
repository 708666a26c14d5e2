#include "unit/opinions/OpinionText.h"

#include <strings.h>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* subject_names[OpinionDef::subject_count] = {
    "ORDER_WAIT", "FOOD_WAIT", "FOOD_RATING", "PRICE", "STAFF", "DIRTY", "FAVOURITE", "SATISFACTION"};

std::string trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

std::vector<std::string> split_fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t at = 0;
    for (;;) {
        const size_t bar = line.find('|', at);
        fields.push_back(trimmed(line.substr(at, bar == std::string::npos ? std::string::npos : bar - at)));
        if (bar == std::string::npos) return fields;
        at = bar + 1;
    }
}

// A whole field as a finite number.
bool parse_number(const std::string& s, float& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parse_test(const std::string& s, OpinionTest& out) {
    static const struct {
        const char* sign;
        uint8_t comparison;
    } signs[] = {{">=", OpinionTest::greater_equal},
                 {"<=", OpinionTest::less_equal},
                 {">", OpinionTest::greater},
                 {"<", OpinionTest::less},
                 {"=", OpinionTest::equal}};
    for (const auto& sign : signs) {
        const size_t n = std::char_traits<char>::length(sign.sign);
        if (s.compare(0, n, sign.sign) != 0) continue;
        out.comparison = sign.comparison;
        return parse_number(trimmed(s.substr(n)), out.threshold);
    }
    return false;
}

// The reason the line is refused, empty when it is a definition.
std::string parse_line(const std::string& line, OpinionDef& def) {
    const std::vector<std::string> f = split_fields(line);
    if (f.size() < 5 || f.size() % 2 == 0)
        return "expecting weight|trigger|SUBJECT|test|text and |test|text pairs";
    if (f.size() > size_t(5 + 2 * OpinionDef::max_subs)) return "more than 8 sub-opinions";
    float weight = 0;
    if (!parse_number(f[0], weight) || weight != std::floor(weight) || weight < 1 || weight > 10)
        return "the weight must be a whole number from 1 to 10";
    def.weight = uint8_t(weight);
    if (f[1].size() != 1) return "the trigger must be one character";
    def.trigger = f[1][0];
    def.subject = find_opinion_subject(f[2]);
    if (!def.subject) return "unknown subject " + f[2];
    for (size_t i = 3; i < f.size(); i += 2) {
        OpinionTest test;
        if (!parse_test(f[i], test)) return "bad test " + f[i];
        if (f[i + 1].empty()) return "a text is missing";
        if (f[i + 1].size() > size_t(OpinionDef::max_text)) return "a text is longer than 400 characters";
        if (i == 3) {
            def.test = test;
            def.text = f[i + 1];
        } else {
            def.subs.push_back({test, f[i + 1]});
        }
    }
    return {};
}

}  // namespace

uint8_t find_opinion_subject(const std::string& name) {
    for (int i = 0; i < OpinionDef::subject_count; ++i)
        if (strcasecmp(name.c_str(), subject_names[i]) == 0) return uint8_t(i + 1);
    return 0;
}

const char* get_opinion_subject_name(uint8_t subject) {
    return subject >= 1 && subject <= OpinionDef::subject_count ? subject_names[subject - 1] : "";
}

bool parse_opinion_text(const uint8_t* data, size_t size, std::vector<OpinionDef>& out,
                        OpinionTextError& error) {
    out.clear();
    size_t at = 0;
    for (int line_no = 1; at < size; ++line_no) {
        size_t end = at;
        while (end < size && data[end] != '\n') ++end;
        std::string line(reinterpret_cast<const char*>(data) + at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > size_t(opinion_line_max)) {
            error = {line_no, "the line is longer than 1000 characters"};
            return false;
        }
        if (line.find('\0') != std::string::npos) {
            error = {line_no, "a zero byte"};
            return false;
        }
        if (trimmed(line).empty() || line[0] == '/') continue;
        if (out.size() >= size_t(INT16_MAX)) {
            error = {line_no, "more than 32767 definitions"};
            return false;
        }
        OpinionDef def;
        if (std::string reason = parse_line(line, def); !reason.empty()) {
            error = {line_no, std::move(reason)};
            return false;
        }
        out.push_back(std::move(def));
    }
    return true;
}
