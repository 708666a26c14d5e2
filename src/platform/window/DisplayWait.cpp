#include "platform/window/DisplayWait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <time.h>

namespace plat {

bool wait_display(SDL_Window* window, uint64_t us) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!window) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return false;
    // The caller has pumped SDL's events, which leaves Xlib's queue empty:
    // whatever comes next arrives on the connection.
    pollfd fd{ConnectionNumber(info.info.x11.display), POLLIN, 0};
    const timespec ts{time_t(us / 1000000u), long(us % 1000000u) * 1000};
    ::ppoll(&fd, 1, &ts, nullptr);
    return true;
#else
    (void)window;
    (void)us;
    return false;
#endif
}

}  // namespace plat
