#include "screens/staff/Staff.h"

#include "script/ScriptHooks.h"

void Cust4Dlg::clear_dialog(int side) {
    lines[side & 1].clear();
    advance = 0;
}

int Cust4Dlg::add_text(int side, int32_t speaker, const char* text) {
    auto line = std::make_unique<DialogLine>();
    if (ScriptHooks* hooks = get_script_hooks()) line->speaker = hooks->get_unit_name(speaker);
    line->text = text ? text : "";
    auto& side_lines = lines[side & 1];
    side_lines.push_back(std::move(line));
    advance = 0;
    return int(side_lines.size());
}

void Cust4Dlg::add_choice(const char* text, bool visible, int side) {
    auto& side_lines = lines[side & 1];
    if (side_lines.empty()) return;
    auto answer = std::make_unique<DialogLine>();
    answer->text = text ? text : "";
    answer->visible = visible ? 1 : 0;
    side_lines.back()->answers.push_back(std::move(answer));
}

int Cust4Dlg::get_choice(int side) const {
    const auto& side_lines = lines[side & 1];
    return side_lines.empty() ? 0 : side_lines.back()->chosen;
}

bool Cust4Dlg::detect_choice(int side) {
    return get_choice(side) != 0;
}

bool Cust4Dlg::is_done() const {
    if (!advance) return false;
    for (const auto& side_lines : lines)
        for (const auto& line : side_lines)
            if (!line->done) return false;
    return true;
}

void Cust4Dlg::click_choice(int side, int n) {
    auto& side_lines = lines[side & 1];
    if (side_lines.empty()) return;
    DialogLine& question = *side_lines.back();
    if (n < 1 || n > int(question.answers.size()) || !question.answers[size_t(n - 1)]->visible) return;
    question.chosen = n;
}

void Cust4Dlg::press_on() {
    for (auto& side_lines : lines)
        for (auto& line : side_lines) line->done = 1;
    advance = 1;
}
