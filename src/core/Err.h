// The error reporter: fatal reports show an error box titled "Zelmora" and
// end the program with exit code -2 (status 254); warnings show it and return.
#pragma once

class Err {
public:
    using Hook = void (*)();
    // What ends the program after a fatal report; the default exits with -2.
    // Fuzz builds install one that throws `FatalReport`.
    using ExitHook = void (*)(const char* text);

    Err();

    void set_extra_handler(Hook handler);
    void set_box_hooks(Hook before, Hook after);
    void set_exit_hook(ExitHook hook);

    [[noreturn]] void run(const char* format, ...) __attribute__((format(printf, 2, 3)));
    [[noreturn]] void run_at(const char* text, const char* file, int line);
    [[noreturn]] void mem();
    void msg(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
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

// Question and notice boxes for the player, titled "Zelmora".
class MsgBox {
public:
    static int ask(const char* text, void* owner = nullptr, int flags = 0);
    static void tell(const char* text, void* owner = nullptr, int flags = 0);
};
