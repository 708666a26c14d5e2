#include "city/DecorInfoArray.h"

DecorInfoArray decor_info_array;
