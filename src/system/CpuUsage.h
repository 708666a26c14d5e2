// The frame profiler: counts processor cycles per numbered counter and per
// position in a call tree of counters, averages them over windows of 3000 ms
// of the system clock, keeps a 60-frame history per counter and writes text
// reports. The main loop hands it the cycles of every iteration.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class CpuUsage {
  public:
    static constexpr int name_count = 154;
    static constexpr int history_size = 60;
    static constexpr uint32_t window_ms = 3000;
    using CycleSource = uint64_t (*)();

    struct Node {
        int counter = 0;
        Node* parent = nullptr;
        Node* first_child = nullptr;
        Node* last_child = nullptr;
        Node* next = nullptr;
        Node* prev = nullptr;
        int32_t open_count = 0;
        uint64_t open_stamp = 0;
        uint64_t last = 0;
        uint64_t window = 0;
        uint64_t average = 0;
    };

    ~CpuUsage() { deinit(); }

    static const char* counter_name(int n);
    // The number of the counter of that name; 0 (counted nowhere) for none.
    static int find_counter(const char* name);

    void init(int n);
    void deinit();
    // Measures the cycles a second over at least 100 ms. The measurement may
    // begin early, with start_calibration, so that the start-up's own work
    // fills the 100 ms; the next calibration ends it.
    uint64_t calibrate();
    static void start_calibration();
    static uint64_t read_time();
    void begin(int n);
    void end(int n);
    void frame_end(uint64_t frame_cycles);
    void write_report(const char* file_name);
    // 0, 1 when the lines ran out, 2 when a line was too long.
    int write_report_tabs(char* lines, int line_width, int line_count);

    double to_ms(uint64_t cycles) const;
    bool is_ready() const { return state == 1; }
    const Node* get_root() const { return root.get(); }

    // Tests and benchmarks: a cycle counter of their own, and a calibration
    // that skips the 100 ms measurement (0 measures).
    static void set_cycle_source(CycleSource source);
    static void set_calibration(uint64_t cycles_per_second);

    int32_t state = 0;
    int32_t counter_count = 0;
    int32_t frames = 0;
    int32_t history_slot = 0;
    uint64_t window_cycles = 0;
    uint64_t average_frame_cycles = 0;
    uint64_t frame_start = 0;
    std::vector<uint64_t> last_duration, counter_window, open_stamp, average;
    std::vector<int32_t> depth;
    std::vector<uint64_t> history_cycles;  // counter × 60
    std::vector<int32_t> history_uses;
    uint64_t cycles_per_second = 0;
    uint32_t window_start = 0;

  private:
    struct Link {
        int parent, child;
    };
    Node* add_node(Node* parent, int counter);
    void open_node(Node* node);
    void close_node(Node* node);
    void average_nodes(Node* node);
    template <class Out>
    void report_tree(const Node* node, int depth, Out& out) const;

    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Link> links;
    std::unique_ptr<Node> root;
    Node* current = nullptr;
};

extern CpuUsage cpu_usage;

// Opens counter n for the life of the guard.
class CpuUsageScope {
  public:
    explicit CpuUsageScope(int n) : counter(n) { cpu_usage.begin(n); }
    ~CpuUsageScope() { cpu_usage.end(counter); }
    CpuUsageScope(const CpuUsageScope&) = delete;
    CpuUsageScope& operator=(const CpuUsageScope&) = delete;

  private:
    int counter;
};
