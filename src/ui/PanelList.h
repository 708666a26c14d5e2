// An ordered list of interface objects (not owned), 1-based, with
// insertion relative to another member and calls of the members' two
// operations over the whole list, last member first.
#pragma once
#include <cstdint>

#include "core/memory/DynArray.h"

// What a panel list calls on its members.
class ListedPanel {
  public:
    virtual ~ListedPanel() = default;
    virtual int list_first() = 0;
    // earlier: an earlier member's call returned non-zero.
    virtual int list_second(uint8_t earlier) = 0;
};

class PanelList {
  public:
    PanelList();
    ~PanelList() { clear(); }
    PanelList(const PanelList&) = delete;
    PanelList& operator=(const PanelList&) = delete;

    void insert_at(int n, ListedPanel* panel);
    void insert_after_number(int n, ListedPanel* panel);
    void insert_before(ListedPanel* panel, const ListedPanel* existing);
    void insert_after(ListedPanel* panel, const ListedPanel* existing);
    int remove(const ListedPanel* panel);
    void remove_at(int n);
    void clear();
    // Record number of the member (searched from the last back), or 0.
    int find(const ListedPanel* panel) const;
    ListedPanel* get(int n) const;
    int size() const { return array.size(); }

    void call_all_first();
    // Returns 1 when any member's call returned non-zero.
    int call_all_second();

  private:
    DynArray array;
};
