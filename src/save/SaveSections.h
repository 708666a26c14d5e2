// The sections of the game body built so far, each a save and load pair in
// the encodings of SaveCodec (1 success, 0 failure, no error text): the game
// clock (1.1), the system object's speeds, game time and random seeds (1.2)
// and the economy (1.3); and the 17-byte ingredient body of section 1.6.
#pragma once

class File;
class Ingredient;

namespace save_sections {

int save_clock(File& f);
int load_clock(File& f);
// Fast-forward stamps restart at the load's frame time.
int save_sys(File& f);
int load_sys(File& f);
int save_economy(File& f);
int load_economy(File& f);
int save_ingredient(File& f, const Ingredient& ingredient);
int load_ingredient(File& f, Ingredient& ingredient);

// The sections of body part 1 and part 2 in their order.
struct Section {
    const char* name;
    int (*save)(File& f);
    int (*load)(File& f);
};
extern const Section part1[];
extern const int part1_count;
extern const Section part2[];
extern const int part2_count;

}  // namespace save_sections
