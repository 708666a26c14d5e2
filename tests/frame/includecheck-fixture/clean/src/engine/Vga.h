#pragma once
#include <core/File.h>
#  include "platform/Window.h"
