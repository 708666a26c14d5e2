#pragma once
#include "engine/Vga.h"
