// Writers for the data files the core library reads: dBASE tables made from
// a field list and rows, both indexed archive kinds, item files, data sets,
// LZW-packed bytes and FLIC animations. The sample data kit and the tests
// build their files with them; each returns the file's bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace writers {

using Bytes = std::vector<uint8_t>;

// A dBASE III table. Character fields are blank-filled on the right, numeric
// ('N') fields on the left; values longer than the field are cut.
class DbfWriter {
  public:
    DbfWriter& field(const std::string& name, char type, int length, int decimals = 0);
    DbfWriter& row(const std::vector<std::string>& values, char deletion = ' ');
    // The file; `end_marker` 0 leaves out the 0x1A, `header_padding` puts
    // that many bytes between the descriptor terminator and the records.
    Bytes bytes(bool end_marker = true, int header_padding = 0) const;
    int record_length() const;

  private:
    struct Field {
        std::string name;
        char type;
        int length;
        int decimals;
    };
    std::vector<Field> fields;
    std::vector<Bytes> rows;
};

struct ArchiveEntry {
    std::string name;
    Bytes data;
};

// Indexed archives in the order given: 8-character names and a 16-bit
// count, or 33-character names and a 32-bit count.
Bytes make_resx(const std::vector<ArchiveEntry>& entries);
Bytes make_reslx(const std::vector<ArchiveEntry>& entries);

// Items of an i32 size and their bytes; `offsets` gets each item's offset.
Bytes make_item_file(const std::vector<Bytes>& items, std::vector<int32_t>* offsets = nullptr);

// A data set: a resx archive of the tables plus the HEADER table.
Bytes make_data_set(const std::string& set_name, const std::string& description,
                    const std::vector<ArchiveEntry>& tables);

Bytes lzw_pack(const void* data, size_t size);

// An 8-bit FLIC animation; frames are added one after another.
class FlcWriter {
  public:
    FlcWriter(int width, int height);
    FlcWriter& frame();                      // starts a new frame chunk
    FlcWriter& color_256(const Bytes& rgb);  // 768 bytes of 0..255, one packet of 256
    FlcWriter& color_64(const Bytes& rgb);   // 768 bytes of 0..63
    FlcWriter& byte_run(const Bytes& pixels);
    FlcWriter& fli_copy(const Bytes& pixels);
    FlcWriter& black();
    FlcWriter& delta_fli(const Bytes& before, const Bytes& after);
    FlcWriter& delta_flc(const Bytes& before, const Bytes& after);
    FlcWriter& chunk(int type, const Bytes& data);        // any sub-chunk as given
    FlcWriter& other_chunk(int type, const Bytes& data);  // a frame-sequence chunk of another type
    // `frame_count` -1 writes the number of chunks added; `depth` the bits a pixel.
    Bytes bytes(int frame_count = -1, int depth = 8) const;

  private:
    struct Chunk {
        int type;
        std::vector<std::pair<int, Bytes>> subs;
        Bytes raw;
    };
    int width;
    int height;
    std::vector<Chunk> chunks;
};

// Writes bytes to a host path, making its folders.
void save(const std::string& path, const Bytes& bytes);

}  // namespace writers
