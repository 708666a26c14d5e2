// A saved game: a header of 11 chunks and the game body, packed with LZW
// while it lies on disk, with a copy of the header (".SAH") and a picture of
// the view (".BMP") beside it. Saving writes every file under a temporary
// name first and puts them in place only when all are complete, so a failed
// save leaves the earlier one as it was.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class File;
class View3D;

// The header fields in file order; the copy is these 168 bytes back to back.
struct GameFileHeader {
    static constexpr int field_count = 11;
    static constexpr int copy_size = 168;
    static constexpr int file_size = copy_size + 2 * field_count;  // with the length words
    static constexpr int description_size = 101, company_size = 31;
    // Offset and width of each field in the copy.
    static constexpr int field_at[field_count] = {0, 4, 12, 20, 21, 22, 26, 30, 131, 162, 166};
    static constexpr int field_width[field_count] = {4, 8, 8, 1, 1, 4, 4, 101, 31, 4, 2};
    static_assert(field_at[field_count - 1] + field_width[field_count - 1] == copy_size);

    char magic[4] = {};
    uint32_t utc_low = 0, utc_high = 0;  // FILETIME of the save
    uint32_t local_low = 0, local_high = 0;
    uint8_t view_mode = 0, prev_view_mode = 0;
    int32_t day = 0;
    float minute = 0;
    char description[description_size] = {};
    char company[company_size] = {};
    uint32_t colour = 0;
    uint8_t scenario = 0;  // low byte of field 11
    uint8_t check = 0;     // high byte of field 11: 0 in every file this game reads

    void pack(uint8_t out[copy_size]) const;
    void unpack(const uint8_t in[copy_size]);
    uint64_t get_utc() const { return uint64_t(utc_high) << 32 | utc_low; }
    // Whether the game day and time of day are a time the game clock takes
    // (a damaged header's may be anything: the list then shows no game time).
    bool has_game_time() const;
};

class GameFile {
  public:
    static constexpr int name_size = 261;
    static constexpr const char* magic = "ZSav";
    static constexpr const char* autosave_file = "SAVE\\ZMAUTO.SAV";

    GameFile() = default;
    explicit GameFile(const char* file_name) { set_name(file_name); }

    // 1 loaded; 0 failed with the last error text of `game_file_array` set.
    // The caller has emptied the in-game model. The program's clock and
    // timers the file carries (RunState) are put back unless
    // `put_back_run_state` is false.
    int load(int easier_goals);
    // 1 saved, with the program's clock and timers after the body; 0
    // failed, the earlier files of this name untouched.
    int save(const char* description);
    // Renders `view` into the top 128 x 96 pixels of the back buffer, writes
    // them as a 128 x 128 BMP and puts the back buffer's pixels back.
    int save_screenshot(View3D* view);
    std::string get_bmp_name() const { return with_extension(".BMP"); }
    std::string get_sah_name() const { return with_extension(".SAH"); }

    // The header for the list, from the copy when there is one, else from
    // the file (expanded in memory); text 9 on failure.
    int load_header(File& f);
    // The same check without an open file: what every load does before it
    // frees the game in play.
    int check_header();
    void fill_header(const char* description);
    int read_header(File& f, int packed);
    int write_header(File& f, const char* copy_name);
    int is_packed() const;
    int pack();
    // The saved game's bytes for reading: expanded in memory when the file
    // is packed (1), else as they stand (0, also when expanding fails). The
    // file itself never changes.
    int unpack(std::vector<uint8_t>& bytes) const;

    // The game body: part 1 then part 2, each section after a marker, and a
    // closing marker. Reading makes one loading-screen step per marker.
    static int write_body(File& f);
    static int read_body(File& f);
    static int write_body_part1(File& f);
    static int write_body_part2(File& f);
    static int read_body_part1(File& f);
    static int read_body_part2(File& f);

    void set_name(const char* file_name);
    bool is_autosave() const;

    int16_t number = 0;
    bool put_back_run_state = true;
    char name[name_size] = {};
    GameFileHeader header;

  private:
    std::string with_extension(const char* extension) const;
    void copy_autosave();
};

// The automatic save that belongs to the game in play.
extern char autosave_name[GameFile::name_size];
