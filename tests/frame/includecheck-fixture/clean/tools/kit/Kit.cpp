#include "core/File.h"
#include "engine/Vga.h"
