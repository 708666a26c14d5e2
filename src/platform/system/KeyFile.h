// A read-only key file standing in for the system's settings store: lines of
// "[section]" and "Name=value"; blank lines and lines starting with ';' or
// '#' are skipped.
#pragma once
#include <string>

namespace plat {

// Copies value `name` of `section` (both matched exactly) into `out`,
// terminated. False when the file cannot be read, is larger than 64 KiB,
// lacks the value, or the value does not fit in 255 bytes.
bool read_key_value(const std::string& file, const std::string& section, const std::string& name,
                    char (&out)[256]);

// The key file of a program: the file ZM_REGISTRY names, else "registry.ini"
// in `program_folder`.
std::string key_file_path(const std::string& program_folder);

}  // namespace plat
