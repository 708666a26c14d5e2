#include "core/File.h"
#include <AL/al.h>
