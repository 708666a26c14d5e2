// Arbitrary bytes as an ".AM3" skeleton, then matched against a small tree.
#include "DataFuzz.h"

#include <vector>

#include "engine/model/BoneTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    if (bone_name_table.size() == 0) bone_name_table.build_standard();
    std::vector<uint8_t> bytes(data, data + size);
    BoneTree tree;
    if (tree.read_bytes(bytes.data(), bytes.size(), "FUZZ.AM3")) {
        BoneTree model;
        model.init(3);
        std::vector<int32_t> map(size_t(tree.get_count()) + 1);
        model.build_map(map.data(), tree);
        model.needs_map(tree);
        tree.needs_map(model);
        for (int b = -1; b < tree.get_count(); ++b) tree.get_name(b);
    }
    // Names read from the inputs must not pile up across runs.
    if (bone_name_table.size() > 5000) bone_name_table.build_standard();
    return 0;
}
