// The building and interior design screens.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "screens/Screen.h"
#include "screens/design/BuilBdIn.h"
#include "screens/design/BuilFcIn.h"
#include "screens/design/BuilIpIn.h"
#include "screens/design/BuilRrIn.h"
#include "screens/design/IDetaiIn.h"
#include "screens/design/InterIn.h"
#include "screens/design/UgExtIn.h"
#include "ui/Button.h"

