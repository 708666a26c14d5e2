// A scripted editor host: answers from queues (an empty queue cancels),
// every question and message kept, the palette shown and its handler kept.
#pragma once
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "view/editor/CityEditMenu.h"

namespace editor_test {

struct ScriptedHost : EditorHost {
    std::deque<std::string> texts;  // ask_text answers
    std::deque<int> yes_no, names, entries;
    std::vector<std::string> messages, prompts, defaults, questions, list_titles;
    std::vector<std::vector<std::string>> lists;
    std::string palette;
    PaletteHandler handler = nullptr;

    void message(const char* text) override { messages.push_back(text); }
    char* ask_text(char* buffer, int size, const char* prompt) override {
        prompts.push_back(prompt ? prompt : "");
        defaults.push_back(buffer);
        if (texts.empty()) return nullptr;
        std::strncpy(buffer, texts.front().c_str(), size_t(size) - 1);
        buffer[size - 1] = 0;
        texts.pop_front();
        return buffer;
    }
    static int next(std::deque<int>& q, int none) {
        if (q.empty()) return none;
        const int n = q.front();
        q.pop_front();
        return n;
    }
    void keep_list(const char* title, const char* const* list) {
        list_titles.push_back(title);
        lists.emplace_back();
        for (; *list; ++list) lists.back().push_back(*list);
    }
    int choose_name(const char* title, const char* const* list) override {
        keep_list(title, list);
        return next(names, 0);
    }
    int choose_entry(const char* title, const char* const* list) override {
        keep_list(title, list);
        return next(entries, -1);
    }
    int ask_yes_no(const char* question) override {
        questions.push_back(question);
        return next(yes_no, 0);
    }
    void set_palette(const char* name, PaletteHandler h, float) override {
        palette = name ? name : "";
        handler = h;
    }
};

}  // namespace editor_test
