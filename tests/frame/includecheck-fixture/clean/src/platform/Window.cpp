#include "platform/Window.h"

#include <SDL.h>
#include <GL/gl.h>
#include <AL/alut.h>
