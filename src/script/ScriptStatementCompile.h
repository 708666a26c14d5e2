// The event-script compiler: the root of one compiled script. This form
// checks the script's brackets and quotes and collects the dialogue texts of
// the dialogue calls; the statement tree comes with the script language.
#pragma once
#include <string>

#include "script/ScriptStatement.h"

class ScriptStatementCompile : public ScriptStatement {
  public:
    // True on success; on failure the script is left empty and the result
    // message holds the report.
    bool compile(const char* text);
    void clear() { dialog_texts.clear(); }
    const char* get_result_message() const { return result_message.c_str(); }

  private:
    std::string result_message;
};
