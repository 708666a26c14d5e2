#include "script/DialogSystem.h"

DialogSystem dialog_system;
