// One city map file (CITY\<name>.MAP): its name and header, the loader that
// reads its sections into a city and the writer of the newest version.
//
// A map is outside input. Loading reads the whole file, then each section of
// the file's version in order, creating the section's objects as it goes
// (CityFileCreate.cpp); a section that ends early stops the load with a
// warning and keeps what came before. Records that would stand off the map
// or face no compass side are dropped and counted in one warning per file.
#pragma once
#include <cstdint>
#include <string>

#include "city/mapfile/CityMapRecords.h"

class City;
class File;

class CityFile {
  public:
    static constexpr int name_size = 261;
    static constexpr int max_side = 1024;  // cells along either side of a map
    static constexpr int header_bytes = 8;

    CityFile() = default;
    ~CityFile() { deinit(); }
    CityFile(const CityFile&) = delete;
    CityFile& operator=(const CityFile&) = delete;

    void init() {}
    // Reads the header of the file open at its start.
    void init_from_file(File& file);
    void deinit() {}

    // Reads the sections the mask selects (one flag bit per section, -1 all)
    // into the city, which must have the header's size.
    void load(City* city, int32_t flags);
    // Writes the city as a version-33 map under the record's name; 0 when
    // it cannot be written (the old map then stays as it was).
    int save(City* city);

    void set_header(const City* city);
    void read_header(File& file);
    // The header as the file holds it: 8 bytes for kind 1, else 4.
    int read_header(const uint8_t* bytes, size_t size);

    // The header's size is a map's (1 to max_side cells a side) and the file
    // holds its terrain grid; else a warning and false. Reads the header.
    bool check_city_size();

    // What a save would write for the city (the records in file order).
    static void gather(const City* city, citymap::CityMap& map);
    static std::vector<uint8_t> write_map(const citymap::CityMap& map);

    // The chooser asked for a missing decoration model: fills `chosen` with
    // the full path of the file picked and answers true, or false on cancel.
    // `folder` is where it opens and `name` the file name it proposes.
    using ChooseFile = bool (*)(const char* title, const char* folder, const char* name, std::string& chosen);
    static void set_file_chooser(ChooseFile chooser);
    // Run before and after the chooser (the display is released meanwhile).
    static void set_dialog_display_hooks(void (*suspend)(), void (*resume)());
    static constexpr const char* chooser_title = "(^_^) File not exist, please select a new SMO / BDM (^_^)";

    int16_t record_number = 0;
    int16_t kind = 0;
    int16_t version = 0;
    char file_name[name_size] = {};
    int16_t width = 0;
    int16_t height = 0;

  private:
    void load_version(const uint8_t* bytes, size_t size, City* city, int32_t flags);
};
