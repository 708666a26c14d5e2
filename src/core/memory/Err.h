// The error reporter: fatal reports show an error box titled "Zelmora" and
// end the program with exit code -2 (status 254); warnings show it and return.
#pragma once

class Err {
  public:
    using Hook = void (*)();
    // Runs after a fatal report's box; when it returns, the program flushes
    // and exits with -2 through the normal exit path. The game takes its
    // system object down here; fuzz builds and tests install one that throws
    // `FatalReport`. The report in progress is over by then.
    using ExitHook = void (*)(const char* text);

    // A report text is cut to this many bytes, terminator included.
    static constexpr int text_size = 500;

    // Installs the allocator's out-of-memory handler, which calls `mem`.
    Err();

    void set_extra_handler(Hook handler);
    void set_box_hooks(Hook before, Hook after);
    void set_exit_hook(ExitHook hook);

    // A fatal report raised while another report is being shown ends the
    // process at once with status 254.
    [[noreturn]] void run(const char* format, ...) __attribute__((format(printf, 2, 3)));
    [[noreturn]] void run_at(const char* text, const char* file, int line);
    [[noreturn]] void mem();
    // A warning raised while another report is being shown is dropped.
    void msg(const char* format, ...) __attribute__((format(printf, 2, 3)));

  private:
    void begin_fatal();
    void show_box();
    [[noreturn]] void end_fatal();

    Hook extra_handler = nullptr;
    Hook before_box = nullptr;
    Hook after_box = nullptr;
    ExitHook exit_hook = nullptr;
};

extern Err err;

// Thrown by the fuzz builds' exit hook: a fatal report is a clean refusal.
struct FatalReport {
    const char* text;
};

// Question and notice boxes for the player, titled "Zelmora". The display is
// released around each box through the hooks the 3D system installs.
class MsgBox {
  public:
    // Windows box flags (button kinds in the low 4 bits); 0 is the default.
    enum : int { flag_ok = 0x0, flag_ok_cancel = 0x1, flag_yes_no = 0x4, flag_buttons = 0xF };

    // 1 when the answer was Yes or OK, else 0.
    static int ask(const char* text, void* owner = nullptr, int flags = 0);
    static void tell(const char* text, void* owner = nullptr, int flags = 0);

    static void set_display_hooks(void (*release)(), void (*restore)());
};
