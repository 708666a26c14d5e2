// The character model tables: model classes ("M_CLASS"), character
// textures ("M_TEX"), unique characters ("M_UNIQ"), bodies ("M_BODY" and
// the player's "TEXTURE\M_BODYx.DBF") and heads ("M_HEAD", "M_HEADx.DBF"),
// with a body and a head added per player-made combination. A record's 3D
// model loads when first asked for; the per-frame step releases unique and
// body models once unused for a while. Heads stay until deinit.
#pragma once
#include <cstdint>

#include "game/TickStep.h"
#include "game/tables/CachedModel.h"
#include "game/tables/ResTable.h"

class ActorDef;
class Texture;

struct ModelClass {
    int16_t number;
    char name[21];
    char gender;  // 'M' for a male class
    uint8_t value2, value3;
    int16_t animation_set;         // animation_res set; 0 when not found
    int16_t second_animation_set;  // for player-made bodies; 0 when none
};

struct ModelTexture {
    enum Slot : uint8_t { skin = 1, upper_body, lower_body, head_n, head_h, head_u };

    int16_t number;
    char group[21];  // textures of one group are interchangeable
    uint8_t slot;    // Slot, 0 for an unknown text
    char texture_name[21];
    char code[4];
    Texture* texture;  // null until acquired

    // The texture with one more reference; null when the cache has none of the name.
    Texture* acquire();
    // Gives back one reference.
    void release();
};

struct UniqueModel {
    int16_t number;
    int16_t model_class;
    int16_t unit_kind;
    char model_name[21];  // MODEL\INTERIOR\UNIT\<name>.AM1
    int16_t idle_action;  // unit action, -1 for none
    uint8_t heavy;
    int16_t action1;  // played for the standing actions; -1 for none
    int16_t action2;  // follows after `time` ms of standing; -1 for none
    int32_t time;
    int16_t action3;  // played for walking; -1 for none
    CachedModel<ActorDef> cache;

    ActorDef* get_model();
    void touch();
};

enum ModelSource : uint8_t { source_table = 0, source_player_table = 1, source_player_made = 2 };

struct BodyModel {
    int16_t number;
    int16_t model_class;
    int16_t unit_kind;
    int16_t detail;  // 1 low, 2 medium, 3 high
    char model_name[21];
    char folder[261];
    uint8_t has_texture_groups;
    char texture_group[3][21];  // ModelTexture groups for the body's three textures
    uint8_t source;             // ModelSource
    CachedModel<ActorDef> cache;

    ActorDef* get_model();
    void touch();
};

struct HeadModel {
    int16_t number;
    int16_t model_class;
    int16_t unit_kind;
    int16_t detail;
    char model_name[21];
    char folder[261];
    uint8_t has_texture_group;
    char texture_group[21];
    uint8_t source;
    CachedModel<ActorDef> cache;

    ActorDef* get_model();
    void touch();
};

// How the tables make and delete their models. The game's own reads the
// model files; tests put a double here.
class ModelLoader {
  public:
    virtual ~ModelLoader() = default;
    // folder + name + ".AM1", animated by the animation set.
    virtual ActorDef* load_animated(const char* folder, const char* name, int anim_set);
    // folder + name + ".SMO".
    virtual ActorDef* load_static(const char* folder, const char* name);
    virtual void free_model(ActorDef* model);
};

class ModelRes : public ResTable, public TickStep {
  public:
    static constexpr int class_chars = 63, texture_chars = 51, unique_chars = 114, body_chars = 117,
                         head_chars = 89;
    static constexpr const char* unit_folder = "MODEL\\INTERIOR\\UNIT\\";
    static constexpr const char* body_file = "TEXTURE\\M_BODYx.DBF";
    static constexpr const char* head_file = "TEXTURE\\M_HEADx.DBF";
    static constexpr int uniques_per_step = 5, bodies_per_step = 10;
    static constexpr uint32_t unique_hold = 30000, body_hold = 15000;

    ModelRes();
    ~ModelRes() { deinit(); }

    int32_t class_count() const { return classes.count(); }
    int32_t texture_count() const { return textures.count(); }
    int32_t unique_count() const { return uniques.count(); }
    int32_t body_count() const { return bodies.count(); }
    int32_t head_count() const { return heads.count(); }
    ModelClass* get_class(int32_t n) const { return classes.get(n); }
    ModelTexture* get_texture(int32_t n) const { return textures.get(n); }
    UniqueModel* get_unique_model(int32_t n) const { return uniques.get(n); }
    BodyModel* get_body(int32_t n) const { return bodies.get(n); }
    HeadModel* get_head(int32_t n) const { return heads.get(n); }

    // Case ignored; 0 when none.
    int find_class(const char* name) const;
    int find_texture(const char* texture_name) const;
    // The first record of the model name (case ignored) and, unless
    // `model_class` is 0, of that class; 0 when none.
    int find_unique_model(const char* name, int model_class) const;
    int find_body(const char* name, int model_class) const;
    int find_head(const char* name, int model_class) const;
    // "LOW" 1, "MEDIUM" 2, "HIGH" 3 (case ignored), else 0.
    static int find_detail(const char* text);

    // The class's animation set, its second one for a player-made body when
    // it has one; 0 for a class outside the table.
    static int get_animation_set(int model_class, bool second);

    // The release step: 5 uniques unused for 30 s, then 10 bodies unused for 15 s.
    void process();

    // The player's tables name textures of their own: each stage-0 texture
    // "NAME" of the model becomes "NAMEx" where the cache has one.
    static void use_player_textures(ActorDef* def);

    // Null restores the game's own loader.
    void set_loader(ModelLoader* l);
    ModelLoader& get_loader() const { return *loader; }

    // Row conversions (classes and records named in the row are looked up in
    // this table, the animation table and the unit table).
    static void read_class(const TableRow& row, ModelClass& out, int32_t n);
    static void read_texture(const TableRow& row, ModelTexture& out, int32_t n);
    static void read_unique(const TableRow& row, UniqueModel& out, int32_t n);
    static void read_body(const TableRow& row, BodyModel& out, int32_t n);
    static void read_head(const TableRow& row, HeadModel& out, int32_t n);

  protected:
    void load() override;
    void free_records() override;

  private:
    void load_bodies();
    void load_heads();
    void add_player_models();

    ResRecords<ModelClass> classes;
    ResRecords<ModelTexture> textures;
    ResRecords<UniqueModel> uniques;
    ResRecords<BodyModel> bodies;
    ResRecords<HeadModel> heads;
    ReleaseCursor unique_cursor;
    ReleaseCursor body_cursor;
    ModelLoader* loader;
};

extern ModelRes model_res;
