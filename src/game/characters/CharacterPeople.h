// The staff table's people drawn from the character tables: the model
// finds of `model_res`, the names of `unit_name_res`, the player-made
// combinations of `model_head_body_res` and the cities' countries.
#pragma once
#include "game/characters/StaffRes.h"

class CharacterPeople : public StaffPeople {
  public:
    int find_head(const char* name) override;
    int find_body(const char* name) override;
    int find_unique_model(const char* name) override;
    int find_name(const char* key) override;
    const char* get_name_text(int name_record) override;
    int get_story_character(int unique_model) override;
    // A body of the kind, then a player combination of that body or a head
    // of the tables, then a name of the city's country outside the staff
    // table's reserved pairs; in this order of draws.
    bool draw_person(StaffRecord& rec) override;

  private:
    void draw_name(StaffRecord& rec, int gender);
};

extern CharacterPeople character_people;
