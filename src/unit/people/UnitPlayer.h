// The person that stands for the player inside a place, or a story
// character (unit types 12 and 13): a name, an RPG script of its own that
// decides what it does (with the script's extracted dialogue texts), the
// chef it stands for, and four tasks: walking around (20), taking a seat
// for a while (21), taking part in a cooking contest (22) and preparing a
// dish at a contest station (23). The contest drives it by writing the next
// contest step and starting its tasks.
#pragma once
#include "unit/Unit.h"

class CookCont;
class DlgRes;
class Place;
struct RecipeRecord;
class ScriptStatementCompile;

class UnitPlayer : public Unit {
  public:
    // The avatar's block, stored after the unit's 29-byte list slot;
    // offsets are those of the whole unit.
    static constexpr int block_at = 647, block_size = 312;
    static constexpr int script_name_at = 647, script_at = 908, texts_at = 912, player_name_at = 916,
                         partner_chef_at = 949, contest_entry_at = 951, member_index_at = 953,
                         next_contest_step_at = 955;
    static_assert(next_contest_step_at + 4 == block_at + block_size);
    static constexpr int script_name_size = 261, max_name = 32;
    // Owner kind of a unit running its script.
    static constexpr uint8_t script_owner_kind = 1;
    // The contest entry of a person that cooks the contest's dish.
    static constexpr int16_t entry_contest_dish = -1;

    UnitPlayer() = default;
    ~UnitPlayer() override;

    UnitPlayer* as_player() override { return this; }
    // The class's record after its base's (Unit.h).
    bool write_file(File& file) const override;
    bool read_file(File& file) override;
    // Runs the avatar's script with the avatar as its subject.
    void select_default_task() override;
    // The walking variant of story character 2 is not shown in the
    // ending scene.
    void process() override;

    // SCRIPT\RPG\<name>, with SCRIPT\EXTRACTED\<base name>_extracted.res
    // when that exists. A name that leaves the folder or a missing file
    // loads nothing (false); a script that does not compile is reported
    // and kept empty, so it runs nothing.
    bool load_script(const char* name);
    void free_script();
    bool has_script() const { return script != nullptr; }
    const char* get_script_name() const { return script_name; }
    const DlgRes* get_dialog_texts() const { return extracted_texts; }

    // Null and names over 32 characters change nothing.
    void set_name(const char* text);
    const char* get_name() const { return player_name; }

    // The chef of `partner_chef_id`, null when gone or no chef.
    UnitChef* get_partner_chef() const;
    // The place of the avatar's floor and its contest; null outside one.
    Place* get_place() const;
    CookCont* get_contest() const;

    // The recipe the avatar cooks in the contest: the contest's dish, or
    // its own entry's; null for none.
    const RecipeRecord* get_contest_recipe() const;
    // The working time of cooking step c (from 0) of the recipe in game
    // minutes: "COOKMETH" "MAXANIM" ms at the clock's speed, by the step's
    // share of the weights of all steps.
    static float get_step_minutes(const RecipeRecord& recipe, int c);
    // The recipe's cooking steps in order (empty slots left out).
    static int get_step_count(const RecipeRecord& recipe);
    static int32_t get_max_anim();
    static void reset_max_anim() { max_anim = -1; }

    // The 312 bytes; the script slots are written 1 when set, else 0.
    void pack_player(uint8_t out[block_size]) const;
    // Reads the bytes; the script stays unloaded until load_script.
    void unpack_player(const uint8_t in[block_size]);

    // The step of its contest task (22), current or suspended; 0 without.
    int32_t get_contest_step() const;
    // Preparing a contest dish (23) hands each frame's time to it: the cooks
    // screen's cooking time.
    static inline void (*cooking_time_hook)(uint32_t frame_ms) = nullptr;

    int16_t partner_chef_id = 0;  // the chef unit it was made from, 0 none
    int16_t contest_entry = 0;    // its team in the contest, -1 the player's
    int16_t member_index = 0;     // its place in a rival team
    int32_t next_contest_step = 0;

  protected:
    const TaskTable* task_table() const override;

  private:
    friend struct AvatarSteps;
    static inline int32_t max_anim = -1;

    char script_name[script_name_size] = {};
    char player_name[max_name + 1] = {};
    ScriptStatementCompile* script = nullptr;
    DlgRes* extracted_texts = nullptr;
};
