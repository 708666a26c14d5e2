#include "ui/PanelList.h"

namespace {
constexpr int growth = 5;
}

PanelList::PanelList() : array(int(sizeof(ListedPanel*)), growth) {}

void PanelList::insert_at(int n, ListedPanel* panel) {
    array.insert_at(n, &panel);
}

void PanelList::insert_after_number(int n, ListedPanel* panel) {
    array.insert_at(n + 1, &panel);
}

void PanelList::insert_before(ListedPanel* panel, const ListedPanel* existing) {
    if (const int n = find(existing)) array.insert_at(n, &panel);
}

void PanelList::insert_after(ListedPanel* panel, const ListedPanel* existing) {
    if (const int n = find(existing)) array.insert_at(n + 1, &panel);
}

int PanelList::remove(const ListedPanel* panel) {
    if (const int n = find(panel)) array.remove(n);
    return 0;
}

void PanelList::remove_at(int n) {
    array.remove(n);
}

void PanelList::clear() {
    array.clear();
}

int PanelList::find(const ListedPanel* panel) const {
    for (int n = array.size(); n >= 1; --n)
        if (get(n) == panel) return n;
    return 0;
}

ListedPanel* PanelList::get(int n) const {
    return static_cast<ListedPanel*>(array.get_ptr(n));
}

void PanelList::call_all_first() {
    for (int n = array.size(); n >= 1; --n) get(n)->list_first();
}

int PanelList::call_all_second() {
    int any = 0;
    for (int n = array.size(); n >= 1; --n)
        if (get(n)->list_second(any)) any = 1;
    return any;
}
