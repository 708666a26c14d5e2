// Volume-and-pan values of the wave side: a volume in hundredths of a
// decibel (-10,000 silent to 0 full) or a percent, with a pan from -10,000
// (left) to 10,000 (right).
#pragma once
#include <cstdint>

struct PercentPan;

struct VolumePan {
    VolumePan(int32_t volume, int32_t pan) : volume(volume), pan(pan) {}
    explicit VolumePan(const PercentPan& p);
    // Through the audio object, which applies its master volume.
    static VolumePan through_audio(const PercentPan& p);

    int32_t volume;
    int32_t pan;
};

struct PercentPan {
    PercentPan(int32_t percent, int32_t pan) : percent(percent), pan(pan) {}
    explicit PercentPan(const VolumePan& v);
    // From a screen offset: loudness falls with the distance, the pan follows
    // the offset's left-right part.
    static PercentPan from_offset(int32_t dx, int32_t dy);
    static PercentPan from_offset_range(int32_t dx, int32_t dy, int32_t scale, int32_t cut_off);

    int32_t percent;
    int32_t pan;
};
