// A record an object links into the device manager to hear of device
// resets: phase 0 before the reset (release device resources), 1 after it.
#pragma once

class DeviceManager;

struct DeviceResetHook {
    using Callback = void (*)(void* user_data, int phase, int argument);

    Callback callback = nullptr;
    void* user_data = nullptr;
    int argument = 0;
    DeviceManager* owner = nullptr;  // the manager while linked
    DeviceResetHook* next = nullptr;
    DeviceResetHook* prev = nullptr;

    void init(Callback cb, void* data, int arg) {
        callback = cb;
        user_data = data;
        argument = arg;
        owner = nullptr;
    }
    void clear_owner() { owner = nullptr; }
    bool is_registered() const { return owner != nullptr; }
};
