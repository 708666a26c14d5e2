#include "unit/streets/VisitorArray.h"

VisitorArray visitor_array;
