// Arbitrary bytes as a FLIC animation, decoded frame by frame from memory and
// from a file, looping, with the decoder's own buffers.
#include "DataFuzz.h"

#include "pixels/FlcDecoder.h"

#include <vector>

namespace {

void play(TFAnimation* a) {
    if (!a) return;
    TFAnimation_SetLoop(a, 1);
    if (TFBuffers_Alloc(a))
        for (int i = 0; i < 40 && TFFrame_Decode(a); ++i) {
        }
    TFFrame_Seek(a, 2);
    TFAnimation_Delete(a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> image(data, data + size);
    if (size > (1u << 20)) return 0;
    // Width × height buffers up to 64 MB would be allowed; keep runs quick.
    if (size >= 12 && int64_t(data[8] | data[9] << 8) * (data[10] | data[11] << 8) > (1 << 22)) return 0;
    play(TFAnimation_NewMem(image.data(), int32_t(image.size())));
    play(TFAnimation_NewFile(fuzz::scratch_file("flc", data, size)));
    return 0;
}
