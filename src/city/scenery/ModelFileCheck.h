// The light tables' model files, checked before they are loaded: the mesh
// reader names most damage itself, but takes an empty or zeroed file for a
// mesh without triangles and stops some cut files without a word.
#pragma once

// True when folder + name + ".SMO" is missing (ActorDef::load reports that)
// or reads as a whole mesh with a triangle; else reports the file, naming
// what is wrong, and false: the caller does not load it.
bool is_model_file_whole(const char* folder, const char* name);
