#include "platform/gfx/DriverModules.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

namespace gfx {
namespace {

// The DRI module, and the EGL libraries that SDL's offscreen driver loads
// for a program that does not link them.
bool is_driver_module(const char* name) {
    return std::strstr(name, "_dri.so") || std::strstr(name, "libgallium") || std::strstr(name, "libEGL");
}

int collect_driver_module(dl_phdr_info* info, size_t, void* out) {
    const char* name = info->dlpi_name;
    if (name && *name && is_driver_module(name)) static_cast<std::vector<std::string>*>(out)->push_back(name);
    return 0;
}

}  // namespace

void keep_driver_modules() {
    std::vector<std::string> names;
    dl_iterate_phdr(collect_driver_module, &names);
    // Each handle is kept on purpose: the module is never to be unloaded.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace gfx
