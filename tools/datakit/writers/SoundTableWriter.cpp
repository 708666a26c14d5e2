#include "writers/SoundTableWriter.h"

namespace sound_writers {

writers::Bytes make_sound_table(const std::vector<SoundRow>& rows) {
    writers::DbfWriter w;
    w.field("NAME", 'C', 10).field("WAVE", 'C', 48).field("VARIANTS", 'C', 2).field("GAIN", 'C', 6);
    w.field("PITCH_MIN", 'C', 5)
        .field("PITCH_MAX", 'C', 5)
        .field("REF_DIST", 'C', 8)
        .field("MAX_DIST", 'C', 8);
    w.field("ROLLOFF", 'C', 7).field("LOOP", 'C', 1).field("FAST", 'C', 1).field("KIND", 'C', 1);
    w.field("ACTION", 'C', 16).field("TIME_FROM", 'C', 5).field("TIME_TO", 'C', 5);
    for (const auto& r : rows)
        w.row({r.name, r.pattern, r.variants, r.gain, r.pitch_min, r.pitch_max, r.reference_distance,
               r.max_distance, r.rolloff, r.loop ? "Y" : "N", r.fast ? "Y" : "N", r.kind, r.action,
               r.time_from, r.time_to});
    return w.bytes();
}

}  // namespace sound_writers
