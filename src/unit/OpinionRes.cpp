#include "unit/OpinionRes.h"

int OpinionRes::run_compiler_tool(int, char**) {
    return 0;
}
