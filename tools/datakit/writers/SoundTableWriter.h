// Writers for the sound side's data: the SOUND table of a data set and the
// music script's folder. The data kit and the tests build their files here.
#pragma once
#include <string>
#include <vector>

#include "writers/DataWriters.h"

namespace sound_writers {

struct SoundRow {
    std::string name;
    std::string pattern;
    std::string variants = "1";
    std::string gain = "1.0";
    std::string pitch_min = "1.0";
    std::string pitch_max = "1.0";
    std::string reference_distance = "1000";
    std::string max_distance = "100000";
    std::string rolloff = "1.0";
    bool loop = false;
    bool fast = false;
    std::string kind = "";
    std::string action = "";
    std::string time_from = "0";
    std::string time_to = "0";
};

writers::Bytes make_sound_table(const std::vector<SoundRow>& rows);

}  // namespace sound_writers
