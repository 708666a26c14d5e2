#pragma once
#include <vector>

#include "platform/Window.h"
