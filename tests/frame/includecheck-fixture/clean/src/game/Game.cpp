#include "app/Main.h"
#include "engine/Vga.h"
#include <platform/Window.h>
