#include "unit/IntroTool.h"

void run_intro_tool(int, char**) {}
