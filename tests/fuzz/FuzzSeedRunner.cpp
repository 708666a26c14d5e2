// Outside fuzz builds each fuzz target is linked with this driver, which feeds
// it every file of its seed folder once, so the targets build and run in ctest.
// A folder that is missing or holds no seed fails the run: the target would
// otherwise pass without having read anything.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEED_DIR\n", argv[0]);
        return 2;
    }
    int count = 0;
    std::error_code ec;
    std::filesystem::directory_iterator dir(argv[1], ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot read the seed folder %s: %s\n", argv[0], argv[1], ec.message().c_str());
        return 1;
    }
    for (const auto& entry : dir) {
        if (!entry.is_regular_file()) continue;
        std::ifstream f(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++count;
    }
    // Always one run with no input at all.
    LLVMFuzzerTestOneInput(nullptr, 0);
    std::printf("%d seed(s) run\n", count);
    if (count == 0) {
        std::fprintf(stderr, "%s: no seed in %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
