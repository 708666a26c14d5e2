// Arbitrary bytes as an archive of 33-character entry names.
#include "ArchiveFuzz.h"

#include "core/data/ResourceLx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run_archive<ResourceLx>("reslx", data, size);
    return 0;
}
