// The project's vertex-shader fragments: the four fragment files the shader
// builder reads from the working folder, as name and text.
#pragma once
#include <string>
#include <vector>

namespace writers {

struct FragmentFile {
    std::string name;
    std::string text;
};

std::vector<FragmentFile> shader_fragment_files();

}  // namespace writers
