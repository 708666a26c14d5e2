// The GL driver's modules stay loaded until the process ends.
#pragma once

namespace gfx {

// Mesa unloads its DRI module when the last context goes, leaving the memory
// that module never freed behind code the leak checker can no longer name;
// loaded for good, the module's leaks keep its name (and its suppression).
// Call with a context current; later calls do nothing more.
void keep_driver_modules();

}  // namespace gfx
