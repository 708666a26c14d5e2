#include "interior/InteriorHooks.h"

namespace {

InteriorHooks default_hooks;
InteriorHooks* installed = &default_hooks;

}  // namespace

void interior_hooks::install(InteriorHooks* hooks) {
    installed = hooks ? hooks : &default_hooks;
}

InteriorHooks& interior_hooks::get() {
    return *installed;
}
