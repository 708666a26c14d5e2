#include "system/CpuUsage.h"

#include <x86intrin.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/device/DeviceManager.h"
#include "system/Sys.h"

CpuUsage cpu_usage;

namespace {

CpuUsage::CycleSource cycle_source = nullptr;
uint64_t fixed_calibration = 0;

struct EarlyStamp {
    uint64_t cycles = 0, ns = 0;
    CpuUsage::CycleSource source = nullptr;
    bool taken = false;
} early_stamp;

uint64_t read_tsc() {
    return __rdtsc();
}

uint64_t performance_counter_ns() {
    return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

const char* const indent_pattern = ":  :  :  :  :  :  :  ";

std::string indentation(int depth) {
    std::string s;
    // Written in parts of at most 21 characters, as the pattern holds 7.
    for (int left = depth * 3; left > 0; left -= 21) s.append(indent_pattern, left < 21 ? left : 21);
    return s;
}

double percent(uint64_t part, uint64_t whole) {
    return whole == 0 ? 0.0 : double(part) * 100.0 / double(whole);
}

}  // namespace

void CpuUsage::set_cycle_source(CycleSource source) {
    cycle_source = source;
}

void CpuUsage::set_calibration(uint64_t cps) {
    fixed_calibration = cps;
}

uint64_t CpuUsage::read_time() {
    return cycle_source ? cycle_source() : read_tsc();
}

void CpuUsage::start_calibration() {
    early_stamp = {read_time(), performance_counter_ns(), cycle_source, true};
}

uint64_t CpuUsage::calibrate() {
    if (fixed_calibration) return fixed_calibration;
    // An early stamp of the same counter serves once; the measurement then
    // waits only for what is left of its 100 ms.
    const bool early = early_stamp.taken && early_stamp.source == cycle_source;
    early_stamp.taken = false;
    const uint64_t t0 = early ? early_stamp.cycles : read_time();
    const uint64_t p0 = early ? early_stamp.ns : performance_counter_ns();
    constexpr uint64_t measure_ns = 100000000;
    const uint64_t spent = performance_counter_ns() - p0;
    if (spent < measure_ns) std::this_thread::sleep_for(std::chrono::nanoseconds(measure_ns - spent));
    const uint64_t t1 = read_time(), p1 = performance_counter_ns();
    if (p1 == p0) return 1;
    const uint64_t cps = uint64_t(double(t1 - t0) * 1e9 / double(p1 - p0));
    return cps ? cps : 1;
}

void CpuUsage::init(int n) {
    deinit();
    if (n < 0) n = 0;
    state = -1;
    counter_count = n;
    const size_t slots = size_t(n) + 1;
    last_duration.assign(slots, 0);
    counter_window.assign(slots, 0);
    open_stamp.assign(slots, 0);
    average.assign(slots, 0);
    depth.assign(slots, 0);
    history_cycles.assign(slots * history_size, 0);
    history_uses.assign(slots * history_size, 0);
    root = std::make_unique<Node>();
    current = root.get();
    cycles_per_second = calibrate();
    frame_start = read_time();
    window_start = sys.now;
    open_node(root.get());
    state = 1;
}

void CpuUsage::deinit() {
    nodes.clear();
    links.clear();
    root.reset();
    current = nullptr;
    last_duration.clear();
    counter_window.clear();
    open_stamp.clear();
    average.clear();
    depth.clear();
    history_cycles.clear();
    history_uses.clear();
    frames = 0;
    history_slot = 0;
    window_cycles = 0;
    average_frame_cycles = 0;
    counter_count = 0;
    state = 0;
}

CpuUsage::Node* CpuUsage::add_node(Node* parent, int counter) {
    nodes.push_back(std::make_unique<Node>());
    Node* node = nodes.back().get();
    node->counter = counter;
    node->parent = parent;
    node->prev = parent->last_child;
    if (parent->last_child)
        parent->last_child->next = node;
    else
        parent->first_child = node;
    parent->last_child = node;
    return node;
}

void CpuUsage::open_node(Node* node) {
    if (node->open_count++ == 0) node->open_stamp = read_time();
}

void CpuUsage::close_node(Node* node) {
    if (node->open_count <= 0) return;
    if (--node->open_count > 0) return;
    node->last = read_time() - node->open_stamp;
    node->window += node->last;
    if (node->parent) current = node->parent;
}

void CpuUsage::begin(int n) {
    if (state != 1 || n < 1 || n > counter_count) return;
    Node* node = nullptr;
    for (Node* c = current->first_child; c; c = c->next)
        if (c->counter == n) {
            node = c;
            break;
        }
    if (!node && current->counter == n) node = current;
    if (!node) {
        for (Node* a = current->parent; a; a = a->parent)
            if (a->counter == n) err.run("Cannot profile recursive function");
        bool linked = false;
        for (const Link& l : links) linked = linked || (l.parent == current->counter && l.child == n);
        if (!linked) links.push_back({current->counter, n});
        node = add_node(current, n);
    }
    current = node;
    open_node(node);
    if (depth[n]++ == 0) open_stamp[n] = read_time();
}

void CpuUsage::end(int n) {
    if (state != 1 || n < 1 || n > counter_count || depth[n] <= 0) return;
    if (--depth[n] == 0) {
        last_duration[n] = read_time() - open_stamp[n];
        counter_window[n] += last_duration[n];
        history_cycles[size_t(n) * history_size + history_slot] += last_duration[n];
        history_uses[size_t(n) * history_size + history_slot] += 1;
    }
    if (current != root.get()) close_node(current);
}

void CpuUsage::average_nodes(Node* node) {
    node->average = node->window / uint64_t(frames);
    node->window = 0;
    for (Node* c = node->first_child; c; c = c->next) average_nodes(c);
}

void CpuUsage::frame_end(uint64_t frame_cycles) {
    if (state != 1) return;
    close_node(root.get());
    if (sys.now - window_start >= window_ms) {
        if (frames > 0) {
            for (int n = 0; n <= counter_count; ++n) {
                average[n] = counter_window[n] / uint64_t(frames);
                counter_window[n] = 0;
            }
            average_frame_cycles = window_cycles / uint64_t(frames);
            average_nodes(root.get());
            frames = 0;
            window_cycles = 0;
        }
        window_start = sys.now;
    }
    ++frames;
    history_slot = (history_slot + 1) % history_size;
    for (int n = 0; n <= counter_count; ++n) {
        history_cycles[size_t(n) * history_size + history_slot] = 0;
        history_uses[size_t(n) * history_size + history_slot] = 0;
    }
    window_cycles += frame_cycles;
    open_node(root.get());
}

double CpuUsage::to_ms(uint64_t cycles) const {
    return cycles_per_second ? double(cycles) * 1000.0 / double(cycles_per_second) : 0.0;
}

template <class Out>
void CpuUsage::report_tree(const Node* node, int d, Out& out) const {
    const std::string ind = indentation(d);
    const uint64_t whole = node->parent ? node->parent->average : node->average;
    std::string line = ind;
    line += Misc::format_float(percent(node->average, whole), 3);
    line += " [";
    line += Misc::format_float(to_ms(node->average), 1);
    line += " ms] \"";
    line += counter_name(node->counter);
    line += "\"";
    out(line);
    if (!node->first_child) return;
    out(ind + "{");
    for (const Node* c = node->first_child; c; c = c->next) report_tree(c, d + 1, out);
    out(ind + "}");
}

void CpuUsage::write_report(const char* file_name) {
    std::string text;
    auto line = [&text](const std::string& s) { text += s + "\r\n"; };
    if (state != 1) {
        text = "Not Inited";
    } else {
        char stamp[64];
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        std::strftime(stamp, sizeof stamp, "Date: %Y-%m-%d  Time: %H:%M:%S", &local);
        line(stamp);
        line("");
        report_tree(root.get(), 0, line);
        line("");
        line(std::string(40, '-'));
        line("");
        char buf[160];
        for (int n = 1; n <= counter_count; ++n) {
            std::snprintf(buf, sizeof buf, "%6.2f%%  [%6.2f ms] %-60s;  ",
                          percent(average[n], average_frame_cycles), to_ms(average[n]), counter_name(n));
            std::string l = buf;
            for (int s = 0; s < history_size; ++s) {
                const size_t i = size_t(n) * history_size + s;
                std::snprintf(buf, sizeof buf, "%4d [%6.2f ms], ", history_uses[i], to_ms(history_cycles[i]));
                l += buf;
            }
            line(l);
        }
        const double frame = to_ms(average_frame_cycles);
        std::snprintf(buf, sizeof buf, "Average frame time : %.2f ms", frame);
        std::string l = buf;
        if (frame >= 1.0) {
            std::snprintf(buf, sizeof buf, " (%.2f fps)", 1000.0 / frame);
            l += buf;
        }
        line(l);
        line("");
        line(std::string(40, '-'));
        line("");
        // The device's per-frame averages, in the order it keeps them.
        static const char* const labels[DeviceManager::STAT_COUNT] = {
            "Triangle per frame: ",
            "DrawPrimitive calls per frame: ",
            "State change calls per frame: ",
            "Switch vertex buffer per frame: ",
            "Material/texture changes per frame: ",
            "Grouped DrawPrimitive: ",
            "Total Scene Sector Count: ",
            "Scene Sector Tested: ",
            "Scene Sector Rendered: ",
            "Scene Actor Tested: ",
            "Scene Actor Rendered: ",
        };
        const uint32_t* averages = device_manager.get_average_stats();
        for (int i = 0; i < DeviceManager::STAT_COUNT; ++i) {
            std::snprintf(buf, sizeof buf, "%s%u", labels[i], unsigned(averages[i]));
            line(buf);
        }
        line("");
        line(std::string(40, '-'));
    }
    File f;
    f.create(file_name);
    f.write(text.data(), uint32_t(text.size()));
    f.close();
}

int CpuUsage::write_report_tabs(char* lines, int width, int count) {
    int used = 0, result = 0;
    auto put = [&](const std::string& s) {
        if (result) return;
        if (used >= count) {
            result = 1;
            return;
        }
        if (int(s.size()) >= width) {
            result = 2;
            return;
        }
        std::snprintf(lines + size_t(used) * size_t(width), size_t(width), "%s", s.c_str());
        ++used;
    };
    if (state != 1) {
        put("Not Inited");
        return result;
    }
    auto tree_line = [&](const std::string& s) {
        // The tree's braces have no place in the tab form.
        if (!s.empty() && (s.back() == '{' || s.back() == '}')) return;
        std::string t = s;
        if (t.size() >= 2 && t.back() == '"') {
            const size_t q = t.find(" ms] \"");
            if (q != std::string::npos) t = t.substr(0, q + 5) + t.substr(q + 6, t.size() - q - 7);
        }
        put(t);
    };
    report_tree(root.get(), 0, tree_line);
    put("");
    put(std::string(40, '-'));
    put("");
    put("");
    for (int n = 1; n <= counter_count; ++n) {
        std::string l = Misc::format_float(percent(average[n], average_frame_cycles), 3);
        l += "\t[";
        l += Misc::format_float(to_ms(average[n]), 1);
        l += " ms]\t";
        l += counter_name(n);
        put(l);
    }
    put("");
    char buf[96];
    std::snprintf(buf, sizeof buf, "Average frame time : %.2f ms", to_ms(average_frame_cycles));
    put(buf);
    return result;
}
