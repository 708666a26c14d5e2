// The player-made head and body combinations of
// "USERDATA\HEADBODY\HEADBODY.RES": a body and a head model of that folder
// with a unit type, a gender and an optional display name. Read at start,
// never written.
#pragma once
#include <cstddef>
#include <cstdint>

#include "game/tables/ResTable.h"

struct HeadBodyRecord {
    int16_t number;
    char body_name[21];
    char head_name[21];
    uint8_t unit_type;  // 0 when the file's unit code is not a unit kind
    char gender;        // 'M' is male, any other letter female
    char display_name[32];
    uint8_t scenario_use;
    uint8_t free_play_use;
    int16_t body_number;  // records of model_res, 0 until it adds them
    int16_t head_number;
};

class ModelHeadBodyRes : public ResTable {
  public:
    static constexpr const char* file_name = "USERDATA\\HEADBODY\\HEADBODY.RES";
    static constexpr const char* folder = "USERDATA\\HEADBODY\\";

    // The file's layout: a 4-byte magic, a version and a count, then the records.
    static constexpr int header_size = 8;
    static constexpr int body_at = 0, head_at = 20, unit_at = 40, gender_at = 48, display_at = 49,
                         scenario_at = 80, free_play_at = 81;
    static constexpr int record_size = 82;
    static_assert(free_play_at + 1 == record_size, "a HEADBODY.RES record is 82 bytes");

    ModelHeadBodyRes() : records("model_head_body_res") {}
    ~ModelHeadBodyRes() { deinit(); }

    // Whether the player's file exists (and is no folder).
    static bool has_file();

    int32_t count() const { return records.count(); }
    HeadBodyRecord* get_record(int32_t n) const { return records.get(n); }

    // Replaces the records by those of a file image; `source` names it in
    // warnings. A wrong magic or version gives no records, as does a count
    // the image cannot hold (with a warning). Records whose body or head
    // name is empty or is no plain file name are left out.
    void read_bytes(const uint8_t* data, size_t size, const char* source);

    // Whether a model name from the file may become a file of the folder.
    static bool is_plain_name(const char* name);

  protected:
    void load() override;
    void free_records() override { records.free(); }

  private:
    ResRecords<HeadBodyRecord> records;
};

extern ModelHeadBodyRes model_head_body_res;
