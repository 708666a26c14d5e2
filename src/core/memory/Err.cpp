#include "core/memory/Err.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/system/CursorCount.h"
#include "platform/system/MessageBox.h"

namespace {

// Set while a report is being shown; a plain flag, reports come from the main
// thread only.
bool reporting = false;
char text[Err::text_size];

void on_new_failure() {
    err.mem();
}

}  // namespace

Err::Err() {
    std::set_new_handler(on_new_failure);
}

void Err::set_extra_handler(Hook handler) {
    extra_handler = handler;
}

void Err::set_box_hooks(Hook before, Hook after) {
    before_box = before;
    after_box = after;
}

void Err::set_exit_hook(ExitHook hook) {
    exit_hook = hook;
}

void Err::begin_fatal() {
    // Going on after a second fatal report would run over the damage that
    // raised it, so the process ends here.
    if (reporting) _exit(254);
    reporting = true;
    if (extra_handler) extra_handler();
}

void Err::show_box() {
    if (before_box) before_box();
    plat::show_cursor(true);
    plat::message_box(plat::BoxKind::error, "Zelmora", text);
    plat::show_cursor(false);
    if (after_box) after_box();
}

void Err::end_fatal() {
    if (exit_hook) {
        reporting = false;
        exit_hook(text);
    }
    std::fflush(nullptr);
    std::exit(-2);
}

void Err::run(const char* format, ...) {
    begin_fatal();
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    show_box();
    end_fatal();
}

void Err::run_at(const char* message, const char* file, int line) {
    begin_fatal();
    if (message)
        std::snprintf(text, sizeof text, "Error : %s\nFile : %s\nLine : %d\n", message, file, line);
    else
        std::snprintf(text, sizeof text, "Error on File : %s\nLine : %d\n", file, line);
    show_box();
    end_fatal();
}

void Err::mem() {
    begin_fatal();
    std::snprintf(text, sizeof text, "%s", "Insufficient Memory, execution interrupt.");
    show_box();
    end_fatal();
}

void Err::msg(const char* format, ...) {
    if (reporting) return;
    reporting = true;
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    show_box();
    reporting = false;
}
