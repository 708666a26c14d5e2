// The opinion text the OPINION tool compiles: one definition a line,
//   weight|trigger|SUBJECT|test|text
// followed by up to eight "|test|text" sub-opinions; weight 1 to 10, the
// trigger one character, SUBJECT a subject's name (any case), a test a
// comparison and a number (">30", "<=50", "=1"), a text at most 400
// characters. Lines hold at most 1000 characters; empty lines and lines
// beginning with "/" are skipped.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "unit/opinions/OpinionRes.h"

struct OpinionTextError {
    int line = 0;  // 1-based line of the file
    std::string reason;
};

constexpr int opinion_line_max = 1000;

// The subject of a name, any case; 0 for none.
uint8_t find_opinion_subject(const std::string& name);
const char* get_opinion_subject_name(uint8_t subject);

// The definitions in file order; false at the first bad line (out then
// holds those before it).
bool parse_opinion_text(const uint8_t* data, size_t size, std::vector<OpinionDef>& out,
                        OpinionTextError& error);
