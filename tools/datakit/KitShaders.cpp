// The vertex-shader fragment files, in the data folder's root (the shader
// builder reads them from the working folder), and the fragment-file fuzz
// seeds.
#include "Kit.h"
#include "writers/ShaderFragments.h"

namespace {

void write_fragments(const std::string& out) {
    for (const auto& f : writers::shader_fragment_files()) kit::write_bytes(out + "/" + f.name, f.text);
}

// The fuzz target splits its input at zero bytes into fragment files and,
// last, a fragment list (one byte a fragment).
void write_seeds(const std::string& out) {
    std::string joined;
    for (const auto& f : writers::shader_fragment_files()) {
        kit::write_bytes(out + "/" + f.name, f.text);
        joined += f.text;
        joined += '\0';
    }
    for (char id = 1; id < 40; ++id) joined += id;
    kit::write_bytes(out + "/all-files-and-a-list", joined);
    kit::write_bytes(out + "/small",
                     std::string("@constant k g\n@fragment a g\nx = k[$i];\n@fragment b\ny;\n"));
    kit::write_bytes(out + "/bad-directive", std::string("@fragment a\n@bogus\n"));
}

kit::Registration data("shader fragments", 450, write_fragments, nullptr);
kit::Registration seeds("FragmentLinkerFuzz", 450, nullptr, write_seeds);

}  // namespace
