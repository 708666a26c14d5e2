// Around a message box: gives the display back to the desktop with the
// system cursor shown, and takes it back afterwards (a scoped guard; the
// two functions are also the message boxes' display hooks).
#pragma once

class VgaLock {
  public:
    VgaLock() { release_for_dialog(); }
    ~VgaLock() { restore_after_dialog(); }
    VgaLock(const VgaLock&) = delete;
    VgaLock& operator=(const VgaLock&) = delete;

    static void release_for_dialog();
    static void restore_after_dialog();
};
