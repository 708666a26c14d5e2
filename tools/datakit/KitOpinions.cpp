// The customers' opinions: the opinion text RESOURCE\OPINION.TXT with one
// definition of each subject, and RESOURCE\OPINION.RES, the resource the
// OPINION tool makes of that text, written here from the same table; seeds
// of the resource's and the text's fuzz targets.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Kit.h"

namespace {

struct Test {
    uint8_t comparison;  // 1 '>', 2 '>=', 3 '<', 4 '<=', 5 '='
    float threshold;
    const char* text;
};

struct Definition {
    uint8_t weight;
    char trigger;
    uint8_t subject;
    const char* subject_name;
    Test test;
    std::vector<Test> subs;
};

const std::vector<Definition>& definitions() {
    static const std::vector<Definition> list = {
        {3,
         '*',
         1,
         "ORDER_WAIT",
         {1, 10, "Nobody came to take our order."},
         {{1, 20, "We waited ages to order."}}},
        {4, '*', 2, "FOOD_WAIT", {1, 15, "The food took too long."}, {{1, 30, "We nearly starved waiting."}}},
        {5, 'e', 3, "FOOD_RATING", {3, 40, "The food was poor."}, {{3, 20, "The food was dreadful."}}},
        {4, 'b', 4, "PRICE", {1, 80, "Too dear for what we got."}, {}},
        {2, '!', 5, "STAFF", {3, 40, "The staff seemed unhappy."}, {{3, 20, "The staff were rude."}}},
        {2, '*', 6, "DIRTY", {2, 10, "Dirty dishes everywhere at %s."}, {}},
        {3, 'o', 7, "FAVOURITE", {5, 1, "My favourite dish is not on the menu."}, {}},
        {1, 'l', 8, "SATISFACTION", {2, 80, "A lovely evening."}, {{2, 95, "The best meal in town!"}}},
    };
    return list;
}

const char* sign_of(uint8_t comparison) {
    static const char* const signs[] = {"", ">", ">=", "<", "<=", "="};
    return signs[comparison];
}

std::string number_text(float v) {
    return std::to_string(int(v));
}

std::string opinion_text() {
    std::string text = "// weight|trigger|SUBJECT|test|text, then |test|text sub-opinions\r\n\r\n";
    for (const Definition& d : definitions()) {
        text += std::to_string(d.weight) + "|" + d.trigger + "|" + d.subject_name + "|" +
                sign_of(d.test.comparison) + number_text(d.test.threshold) + "|" + d.test.text;
        for (const Test& s : d.subs)
            text += std::string("|") + sign_of(s.comparison) + number_text(s.threshold) + "|" + s.text;
        text += "\r\n";
    }
    return text;
}

void put_u16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put_test(std::vector<uint8_t>& out, const Test& t) {
    out.push_back(t.comparison);
    uint32_t bits = 0;
    std::memcpy(&bits, &t.threshold, 4);
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(bits >> (8 * i)));
    const size_t n = std::strlen(t.text);
    put_u16(out, uint16_t(n));
    out.insert(out.end(), t.text, t.text + n);
}

std::vector<uint8_t> opinion_res() {
    std::vector<uint8_t> out = {'O', 'P', 'R', 'S'};
    put_u16(out, 1);
    put_u16(out, uint16_t(definitions().size()));
    for (const Definition& d : definitions()) {
        out.push_back(d.weight);
        out.push_back(uint8_t(d.trigger));
        out.push_back(d.subject);
        put_test(out, d.test);
        out.push_back(uint8_t(d.subs.size()));
        for (const Test& s : d.subs) put_test(out, s);
    }
    return out;
}

void write_data(const std::string& out) {
    kit::make_dirs(out + "/RESOURCE");
    kit::write_bytes(out + "/RESOURCE/OPINION.TXT", opinion_text());
    const std::vector<uint8_t> res = opinion_res();
    kit::write_bytes(out + "/RESOURCE/OPINION.RES", res.data(), res.size());
}

void write_res_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    const std::vector<uint8_t> res = opinion_res();
    kit::write_bytes(dir + "/opinion.res", res.data(), res.size());
    const uint8_t empty[] = {'O', 'P', 'R', 'S', 1, 0, 0, 0};
    kit::write_bytes(dir + "/empty.res", empty, sizeof empty);
}

void write_text_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    kit::write_bytes(dir + "/opinion.txt", opinion_text());
    kit::write_bytes(dir + "/bad-line.txt", "3|*|ORDER_WAIT|>10|fine\r\n11|x|NOISE|~|\r\n");
}

kit::Registration res("OpinionResFuzz", 540, write_data, write_res_seeds);
kit::Registration text("OpinionTextFuzz", 541, nullptr, write_text_seeds);

}  // namespace
