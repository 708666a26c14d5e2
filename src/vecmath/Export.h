// Marks the names the math library files export; everything else in them
// is hidden.
#pragma once

#define MVX_API __attribute__((visibility("default")))
