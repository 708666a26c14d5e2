#include "firm/ContestHooks.h"

namespace {

ContestHooks default_hooks;
ContestHooks* installed = &default_hooks;

}  // namespace

void contest_hooks::install(ContestHooks* hooks) {
    installed = hooks ? hooks : &default_hooks;
}

ContestHooks& contest_hooks::get() {
    return *installed;
}
