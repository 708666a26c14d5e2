// Arbitrary bytes as an archive of 8-character entry names.
#include "ArchiveFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run_archive<ResourceIdx>("resx", data, size);
    return 0;
}
