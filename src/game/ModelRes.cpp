#include "game/ModelRes.h"

ModelRes model_res;
