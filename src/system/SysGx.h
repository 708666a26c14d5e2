// The 3D engine's system object, between the window base and the game's
// system object: brings the display side up after the window exists and
// down before it goes, presents frames, recovers a lost device, follows
// activation and writes screen dumps. It also holds the one shared read
// buffer of 65,536 bytes that archive readers in shared mode read into.
#pragma once
#include <cstdint>

#include "shell/window/AppWindow.h"

class SysGx : public AppWindow {
  public:
    // Window messages of the system menu and its monitor power-save command.
    static constexpr uint32_t msg_sys_command = 0x0112;
    static constexpr uintptr_t sc_monitor_power = 0xF170;

    SysGx();
    ~SysGx() override;

    int init(void* instance);
    int init_engine();
    void deinit_engine();

    void deinit() override;
    intptr_t window_proc(plat::Window* window, uint32_t message, uintptr_t wparam, intptr_t lparam) override;
    void on_deactivate() override;
    void on_activate() override;
    virtual void pre_init() {}
    // 0 usable, 1 was lost and has been reset, -1 lost and not resettable yet.
    virtual int restore_device();

    // Presents the frame, then writes a screen dump asked for since the
    // last present.
    void present();
    // Asks for a dump of the frame that the next present shows.
    void dump_screen();
    // The first free name of "ZM00.BMP" to "ZM99.BMP" in the current folder;
    // false when all are taken. `out` holds 9 bytes or more.
    static bool find_dump_name(char* out);

    uint8_t* get_shared_buffer() const { return shared_buffer; }

    uint8_t immediate_present = 0;

  private:
    void write_dump();

    uint8_t* shared_buffer = nullptr;
    uint8_t engine_up = 0;
    uint8_t dump_due = 0;
};
