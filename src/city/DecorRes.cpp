#include "city/DecorRes.h"

DecorRes decor_info_array;
