// The street- and traffic-light types' models: one that does not read, or
// reads without a triangle, would leave lamps that draw nothing.
#pragma once

class ActorDef;

// After `model.load` of folder + name + ".SMO": true when it loaded with a
// triangle. Otherwise false, the file having been named (by the model
// loader, or here for a mesh without triangles): the type gets no model.
bool is_light_model_usable(const ActorDef& model, const char* folder, const char* name);
