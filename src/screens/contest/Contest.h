// The cooking contest screens.
#pragma once

#include "screens/contest/CCMGame.h"
#include "screens/contest/CCRegIn.h"
#include "screens/contest/CCScore.h"
#include "screens/contest/CCWinLos.h"
#include "screens/contest/CCcksIn.h"
