#include "unit/VisitorArray.h"

VisitorArray visitor_array;
