// The game program ZM. The core's static objects (the allocator, the error
// reporter and the two random streams) are constructed first and destroyed
// last by their init priorities; every other static object comes after them.
#include "app/ProgramEntry.h"

int main(int argc, char** argv) {
    return zm_main(argc, argv);
}
