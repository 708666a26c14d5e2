#pragma once
#include "engine/Vga.h"
#include "platform/Keys.h"
