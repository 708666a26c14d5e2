// The exterior upgrades bought in the game. Empty after `init_game`;
// `delete_all` deletes every element.
#pragma once

class FirmUpgradeArray {
  public:
    void init_game() {}
    void delete_all() {}
};

inline FirmUpgradeArray firm_upgrade_array;
