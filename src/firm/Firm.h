// A restaurant firm; the shell only stores and tests pointers to it, and
// the game loads its rating constants.
#pragma once

class Firm {
  public:
    // Reads the restaurants' rating and demand weights from the game
    // parameter table (none yet).
    static void load_rating_constants() {}
};
