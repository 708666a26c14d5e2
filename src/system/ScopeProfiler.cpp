#include "system/ScopeProfiler.h"

#include <cstring>
#include <string>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"

ScopeProfiler scope_profiler;

namespace {

const char* const names[ScopeProfiler::name_count] = {
    "Unclassified",    "Decor",          "Firm",          "Floor",    "Ingred",   "Item",       "Occupier",
    "Recipe",          "Unit",           "Visitor",       "Actor",    "ActorDef", "AnimDef",    "Plane",
    "Plane materials", "Plane vertices", "Plane indices", "DynArray", "Text Res", "mem dummy1", "mem dummy2",
    "mem dummy3",      "mem dummy4",
};

const char* const not_inited = "Not Inited";

}  // namespace

const char* ScopeProfiler::scope_name(int id) {
    return id >= 0 && id < name_count ? names[id] : "";
}

void ScopeNode::add_amount(uint64_t value) {
    for (ScopeNode* n = this; n; n = n->parent) n->amount += value;
}

void ScopeProfiler::init(int) {}

void ScopeProfiler::activate(int count) {
    deinit();
    definition_count = count + 1;
    root = std::make_unique<ScopeNode>();
    current = root.get();
    active = 1;
}

void ScopeProfiler::deinit() {
    if (!active) return;
    current = nullptr;
    root.reset();
    links.clear();
    definition_count = 0;
    word_1 = 0;
    active = 0;
}

void ScopeProfiler::enter(int id) {
    if (!active) return;
    if (id < 0 || id >= definition_count) err.run("Cannot profile scope %d", id);
    ScopeNode* node = nullptr;
    for (auto& c : current->children)
        if (c->get_id() == id) {
            node = c.get();
            break;
        }
    if (!node && current->get_id() == id) node = current;
    if (!node) {
        for (ScopeNode* a = current->parent; a; a = a->parent)
            if (a->get_id() == id) err.run("Cannot profile recursive function");
        int32_t link = -1;
        for (size_t i = 0; i < links.size(); ++i)
            if (current->id >= 0 && links[i].caller == current->id && links[i].callee == id)
                link = int32_t(i);
        if (link < 0) {
            links.push_back({current->id, id});
            link = int32_t(links.size()) - 1;
        }
        auto made = std::make_unique<ScopeNode>();
        made->id = id;
        made->link = link;
        made->parent = current;
        node = made.get();
        current->children.push_back(std::move(made));
    }
    current = node;
    ++current->open_count;
}

void ScopeProfiler::leave(int) {
    if (!active || !current) return;
    if (current->open_count-- == 1 && current->parent) current = current->parent;
}

void ScopeProfiler::write_report(const ScopeNode* node, File& file, int depth) const {
    if (!active || !node) return;
    static const char pattern[] = ":  :  :  :  :  :  :  ";
    if (node->parent) {
        for (int left = depth * 3; left > 0; left -= 21) file.write(pattern, uint32_t(left < 21 ? left : 21));
        const double share =
            node->parent->amount == 0 ? 0.0 : double(node->amount) * 100.0 / double(node->parent->amount);
        std::string line = Misc::format_float(share, 3);
        line += " [";
        line += Misc::format_float(double(node->amount) / 1024.0, 1);
        line += " KB] ";
        line += scope_name(node->get_id());
        line += "\r\n";
        file.write(line.data(), uint32_t(line.size()));
    }
    for (const auto& c : node->children) write_report(c.get(), file, depth + 1);
}

int ScopeProfiler::get_report_text(char* buffer, int size, int count) const {
    if (active) return 0;
    if (count <= 0) return 1;
    if (size <= int(std::strlen(not_inited)) + 1) return 2;
    std::strcpy(buffer, not_inited);
    return 0;
}
