#include "ui/Widget.h"

#include <algorithm>

#include "core/memory/Mem.h"
#include "shell/input/Mouse.h"

namespace {

constexpr int grow_by = 10;
constexpr int32_t tab = 9;
constexpr int joystick_back = 8;
constexpr int joystick_forward = 9;

uint8_t joystick_button(int k) {
    return uint8_t(mouse.joystick_states[0].button(k));
}

}  // namespace

void Widget::init() {
    id = 0;
    scaled = 1;
    enabled = 1;
    visible = 1;
}

int WidgetFocusList::find(const Widget* w) const {
    for (int i = 0; i < count; ++i)
        if (widgets[i] == w) return i;
    return -1;
}

int WidgetFocusList::add(Widget* w) {
    if (count + 1 > capacity) {
        capacity = int16_t(capacity + grow_by);
        const uint32_t bytes = uint32_t(capacity) * sizeof(Widget*);
        widgets = static_cast<Widget**>(widgets ? mem_resize(widgets, bytes) : mem_add(bytes));
    }
    if (find(w) >= 0) return 0;
    widgets[count++] = w;
    sorted = 0;
    return 1;
}

int WidgetFocusList::remove(Widget* w) {
    const int i = find(w);
    if (i < 0) return 0;
    if (i != count - 1 && count > 1) {
        widgets[i] = widgets[count - 1];
        sorted = 0;
    }
    --count;
    return 1;
}

void WidgetFocusList::clear() {
    if (widgets) mem_del(widgets);
    widgets = nullptr;
    count = capacity = 0;
}

void WidgetFocusList::sort() {
    std::stable_sort(widgets, widgets + count,
                     [](const Widget* a, const Widget* b) { return a->id < b->id; });
    sorted = 1;
}

Widget* WidgetFocusList::cycle() {
    if (count < 2) return nullptr;
    int step = 0;
    const uint8_t down_8 = joystick_button(joystick_back);
    const uint8_t down_9 = joystick_button(joystick_forward);
    if (mouse.key_char == tab)
        step = (mouse.event_modifiers & (Mouse::mod_left_shift | Mouse::mod_right_shift)) ? -1 : 1;
    else if (down_8 && !previous_button_8)
        step = -1;
    else if (down_9 && !previous_button_9)
        step = 1;
    previous_button_8 = down_8;
    previous_button_9 = down_9;
    if (!step) return nullptr;
    if (!sorted) sort();
    const int at = find(focus);
    int next;
    if (at < 0)
        next = step > 0 ? 0 : count - 1;
    else
        next = (at + step + count) % count;
    focus = widgets[next];
    return focus;
}
