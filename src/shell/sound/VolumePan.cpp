#include "shell/sound/VolumePan.h"

#include <cstdlib>

#include "shell/sound/Audio.h"

VolumePan::VolumePan(const PercentPan& p) : volume(p.percent * 100 - 10000), pan(p.pan) {}

VolumePan VolumePan::through_audio(const PercentPan& p) {
    return VolumePan(audio.percent_to_volume(p.percent), p.pan);
}

PercentPan::PercentPan(const VolumePan& v) : percent((v.volume + 10000) / 100), pan(v.pan) {}

namespace {

int32_t offset_distance(int32_t dx, int32_t dy) {
    int32_t a = std::abs(dx - dy), b = std::abs(dx + dy);
    return a > b ? a : b;
}

int32_t offset_pan(int32_t dx, int32_t dy) {
    int32_t side = dx - dy;
    if (side >= 100) return 10000;
    if (side <= -100) return -10000;
    return side * 100;
}

}  // namespace

PercentPan PercentPan::from_offset(int32_t dx, int32_t dy) {
    int32_t d = offset_distance(dx, dy);
    return PercentPan(d > 40 ? 0 : 100 - d, offset_pan(dx, dy));
}

PercentPan PercentPan::from_offset_range(int32_t dx, int32_t dy, int32_t scale, int32_t cut_off) {
    int32_t d = offset_distance(dx, dy);
    int32_t percent = d > cut_off || scale == 0 ? 0 : 100 - d * 100 / scale;
    return PercentPan(percent, offset_pan(dx, dy));
}
