#pragma once
#include "core/File.h"
#include <GL/gl.h>
