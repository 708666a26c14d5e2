// Arbitrary bytes as a DDS file: its alpha kind from the header on disk, and
// its levels and faces decoded from memory.
#include "DataFuzz.h"

#include <vector>

#include "engine/texture/TextureArray.h"
#include "platform/image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    std::vector<uint8_t> bytes(data, data + size);
    plat::DecodedImage image;
    if (plat::decode_dds(bytes.data(), bytes.size(), &image)) {
        uint32_t sum = 0;
        for (const auto& s : image.surfaces) sum += s.empty() ? 0 : s.back();
        (void)sum;
        plat::build_mip_chain(&image);
    }
    try {
        TextureArray::read_file_alpha_kind(fuzz::scratch_file("dds.DDS", data, size));
    } catch (const FatalReport&) {
    }
    return 0;
}
