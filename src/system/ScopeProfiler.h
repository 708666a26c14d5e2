// A dormant accounting tool: a tree of nested, named scopes, each node holding
// an amount in bytes, with a report of every node's share of its parent. The
// game never activates it, so every operation but the report text returns at
// once.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class File;

struct ScopeNode {
    int32_t open_count = 0;
    uint64_t amount = 0;
    ScopeNode* parent = nullptr;
    std::vector<std::unique_ptr<ScopeNode>> children;  // in order of creation
    int32_t id = -1;                                   // -1: no definition (counts as 0)
    int32_t link = -1;                                 // the caller/callee pair it came through

    // Adds to this node and to every ancestor up to the root.
    void add_amount(uint64_t value);
    int32_t get_id() const { return id < 0 ? 0 : id; }
};

class ScopeProfiler {
  public:
    static constexpr int name_count = 23;
    static const char* scope_name(int id);

    ~ScopeProfiler() { deinit(); }

    // The game calls it with 22; it leaves the profiler inactive.
    void init(int count);
    // Tests: makes an active profiler with definitions 0 to count and an empty root.
    void activate(int count);
    void deinit();
    void enter(int id);
    void leave(int id);
    void write_report(const ScopeNode* node, File& file, int depth) const;
    // 0 written (or active), 1 count <= 0, 2 buffer too small for "Not Inited".
    int get_report_text(char* buffer, int size, int count) const;

    bool is_active() const { return active != 0; }
    ScopeNode* get_root() const { return root.get(); }
    ScopeNode* get_current() const { return current; }
    int get_link_count() const { return int(links.size()); }

  private:
    struct Link {
        int32_t caller, callee;
    };
    int32_t active = 0;
    int32_t word_1 = 0;
    int32_t definition_count = 0;
    std::vector<Link> links;
    std::unique_ptr<ScopeNode> root;
    ScopeNode* current = nullptr;
};

extern ScopeProfiler scope_profiler;

class ScopeProfilerScope {
  public:
    explicit ScopeProfilerScope(int scope_id) : id(scope_id) { scope_profiler.enter(id); }
    ~ScopeProfilerScope() { scope_profiler.leave(id); }
    ScopeProfilerScope(const ScopeProfilerScope&) = delete;
    ScopeProfilerScope& operator=(const ScopeProfilerScope&) = delete;

  private:
    int id;
};
