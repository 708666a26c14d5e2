// Arbitrary bytes as a BMP picture: decoded, then given its mip chain.
#include "DataFuzz.h"

#include <vector>

#include "platform/image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    std::vector<uint8_t> bytes(data, data + size);  // exactly the input, so a read past it is caught
    plat::DecodedImage image;
    if (plat::decode_image("FUZZ.BMP", bytes.data(), bytes.size(), &image)) plat::build_mip_chain(&image);
    return 0;
}
