// The customers' opinion table; its compiler is the OPINION developer tool.
#pragma once

class OpinionRes {
  public:
    void load() {}
    void free() {}

    // The tool's result is the process exit code.
    static int run_compiler_tool(int argc, char** argv);
};

inline OpinionRes opinion_res;
