#include "File.h"
#include "core/File.h"
