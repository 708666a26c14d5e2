// A compiled event script, as the developer tools walk it: the dialogue
// texts of its calls, in the order they stand.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class DlgRes;
class File;

class ScriptStatement {
  public:
    static constexpr int max_text = 400;

    // Writes every dialogue text as an entry "%03d", text, text, "~" (CR LF
    // lines) and adds 1 to the counter per text.
    void extract_dialog(int32_t& counter, File& file) const;
    // Writes each dialogue text the table lacks, then a line "~".
    void check_dialog_localization(const DlgRes& texts, File& log) const;

    const std::vector<std::string>& get_dialog_texts() const { return dialog_texts; }

  protected:
    std::vector<std::string> dialog_texts;
};
