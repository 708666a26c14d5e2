#include "core/File.h"
#include "platform/Window.h"
#include "engine/Vga.h"
