// The scene editor's files as bytes: the scene script that rebuilds a
// place's scene through the scene built-ins, and the camera line; and the
// editor's way of writing a file whole.
#pragma once
#include <cstddef>
#include <string>

class Place;
struct CameraSetting;

// The script's init block for the place: sets, items, characters, lights,
// decorations, curves and areas, lines ended by CR LF, numbers as the C
// locale writes them. The areas are optimised on the way (the place keeps
// them so). A character, light or curve of a type no line exists for ends
// the text there. A name holding a double quote, which no script text can
// hold, is written empty; the first such name goes to `unquotable`.
std::string scene_script_text(Place& place, std::string* unquotable = nullptr);
// The "cam_goto" line of the setting's target, angles and distance.
std::string camera_line_text(const CameraSetting& setting);
// The bytes to name + ".TMP", renamed over the game path `name` once
// complete; false (with a message) for a name too long for a file.
bool write_editor_file(const std::string& name, const void* data, size_t size);
