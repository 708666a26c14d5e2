// Each class's saved record after its base's: the customer's block and
// food orders, the staff block, and after it the chef's block, experience
// and titles, the captain's versioned state, the waiter's block and queue,
// the porter's state and the receptionist's empty chunk; the avatar's block.
#include <algorithm>
#include <string>
#include <vector>

#include "core/memory/File.h"
#include "platform/system/ByteOrder.h"
#include "unit/people/UnitCaptain.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitKitchenPorter.h"
#include "unit/people/UnitPlayer.h"
#include "unit/people/UnitReceptionist.h"
#include "unit/people/UnitServer.h"
#include "unit/people/UnitStaff.h"

namespace {

int64_t bytes_left(File& f) {
    const int64_t size = f.size(), at = f.tell();
    return size > at && at >= 0 ? size - at : 0;
}

// A plain int32, refused when the file ends first.
bool read_plain_long(File& f, int32_t& v) {
    if (bytes_left(f) < 4) return false;
    v = f.get_long();
    return true;
}

constexpr int32_t max_title_bytes = 65536;

float bounded_experience(float v) {
    if (!(v >= 0.0f)) return 0.0f;
    return std::min(v, RecipeExperience::max_experience);
}

}  // namespace

// --- Customers ---

bool UnitCustomer::write_file(File& file) const {
    if (!Unit::write_file(file)) return false;
    uint8_t b[block_size];
    pack(b);
    return file.write(b, block_size) != 0 && food_orders.write(file) != 0;
}

bool UnitCustomer::read_file(File& file) {
    // Its script and dialogue texts are not kept; the party is counted again.
    free_script();
    if (!Unit::read_file(file)) return false;
    uint8_t b[block_size];
    if (!file.read_strict(b, block_size)) return false;
    unpack(b);
    return food_orders.read_keeping_position(&file) != 0;
}

// --- Staff ---

bool UnitStaff::write_file(File& file) const {
    if (!Unit::write_file(file)) return false;
    uint8_t b[block_size];
    pack(b);
    return file.write(b, block_size) != 0;
}

bool UnitStaff::read_file(File& file) {
    if (!Unit::read_file(file)) return false;
    uint8_t b[block_size];
    if (!file.read_strict(b, block_size)) return false;
    unpack(b);
    return true;
}

// The entry count, the entries, then each title newest first as a counted
// text with its NUL.
bool UnitChef::write_file(File& file) const {
    if (!UnitStaff::write_file(file)) return false;
    uint8_t b[block_size];
    pack_chef(b);
    if (!file.write(b, block_size)) return false;
    uint8_t count[2];
    le::put_u16(count, uint16_t(experience.size()));
    if (!file.write(count, 2)) return false;
    for (const RecipeExperience& e : experience) {
        uint8_t entry[RecipeExperience::block_size];
        e.save_to(entry);
        if (!file.write(entry, RecipeExperience::block_size)) return false;
    }
    for (const std::string& title : titles)
        if (!file.put_long(int32_t(title.size() + 1)) || !file.write(title.c_str(), uint32_t(title.size() + 1)))
            return false;
    return true;
}

bool UnitChef::read_file(File& file) {
    if (!UnitStaff::read_file(file)) return false;
    uint8_t b[block_size];
    if (!file.read_strict(b, block_size)) return false;
    const int16_t title_count = le::get_i16(b + (title_count_at - block_at));
    if (title_count < 0 || title_count > max_titles) return false;
    unpack_chef(b);
    uint8_t count[2];
    if (!file.read_strict(count, 2)) return false;
    const int16_t n = le::get_i16(count);
    // Each entry is a chunk of its length word and 6 bytes.
    if (n < 0 || int64_t{n} * (2 + RecipeExperience::block_size) > bytes_left(file)) return false;
    std::vector<RecipeExperience> list(static_cast<size_t>(n));
    for (RecipeExperience& e : list) {
        uint8_t entry[RecipeExperience::block_size];
        if (!file.read_strict(entry, RecipeExperience::block_size)) return false;
        e.load_from(entry);
        e.experience = bounded_experience(e.experience);
    }
    std::vector<std::string> texts(static_cast<size_t>(title_count));
    for (std::string& t : texts) {
        int32_t length = 0;
        if (!read_plain_long(file, length) || length < 1 || length > max_title_bytes ||
            int64_t{length} + 2 > bytes_left(file))
            return false;
        std::vector<char> bytes(static_cast<size_t>(length) + 1, 0);
        if (!file.read_strict(bytes.data(), uint32_t(length))) return false;
        t = bytes.data();
    }
    experience = std::move(list);
    titles = std::move(texts);
    return true;
}

// A version word, then the two bytes of state; word 0 ends the record.
bool UnitCaptain::write_file(File& file) const {
    if (!UnitStaff::write_file(file)) return false;
    uint8_t b[block_size];
    pack_captain(b);
    return file.put_word(1) && file.write(b, block_size);
}

bool UnitCaptain::read_file(File& file) {
    if (!UnitStaff::read_file(file)) return false;
    if (bytes_left(file) < 2) return false;
    if (file.get_word() == 0) return true;
    uint8_t b[block_size];
    if (!file.read_strict(b, block_size)) return false;
    unpack_captain(b);
    return true;
}

// The block, then its queue entries when the list slot is set.
bool UnitServer::write_file(File& file) const {
    if (!UnitStaff::write_file(file)) return false;
    std::vector<uint8_t> bytes;
    pack_server(bytes);
    if (!file.write(bytes.data(), block_size)) return false;
    if (le::get_u32(bytes.data()) == 0) return true;
    return file.write(bytes.data() + block_size, uint32_t(bytes.size() - block_size)) != 0;
}

bool UnitServer::read_file(File& file) {
    if (!UnitStaff::read_file(file)) return false;
    std::vector<uint8_t> bytes(block_size);
    if (!file.read_strict(bytes.data(), block_size)) return false;
    if (le::get_u32(bytes.data()) != 0) {
        // No more entries than the queue holds.
        const int16_t n = le::get_i16(&bytes[4]), cap = le::get_i16(&bytes[6]);
        if (n < 0 || cap < 0 || n > cap) return false;
        bytes.resize(size_t(block_size) + size_t(n) * CarriedOrder::block_size);
        // The entries' chunk follows even when it is empty.
        if (!file.read_strict(bytes.data() + block_size, uint32_t(n) * CarriedOrder::block_size)) return false;
    }
    size_t at = 0;
    return unpack_server(bytes.data(), bytes.size(), at) && at == bytes.size();
}

bool UnitKitchenPorter::write_file(File& file) const {
    if (!UnitStaff::write_file(file)) return false;
    uint8_t b[block_size];
    pack_porter(b);
    return file.write(b, block_size) != 0;
}

bool UnitKitchenPorter::read_file(File& file) {
    if (!UnitStaff::read_file(file)) return false;
    uint8_t b[block_size];
    if (!file.read_strict(b, block_size)) return false;
    unpack_porter(b);
    return true;
}

// An empty chunk: the receptionist keeps no state of its own.
bool UnitReceptionist::write_file(File& file) const {
    const uint8_t none = 0;
    return UnitStaff::write_file(file) && file.write(&none, 0);
}

bool UnitReceptionist::read_file(File& file) {
    uint8_t none = 0;
    return UnitStaff::read_file(file) && file.read_strict(&none, 0);
}

// --- The avatar ---

bool UnitPlayer::write_file(File& file) const {
    if (!Unit::write_file(file)) return false;
    uint8_t b[block_size];
    pack_player(b);
    return file.write(b, block_size) != 0;
}

bool UnitPlayer::read_file(File& file) {
    if (!Unit::read_file(file)) return false;
    uint8_t b[block_size];
    if (!file.read_strict(b, block_size)) return false;
    // Its script and texts stay unloaded until a script step loads them.
    unpack_player(b);
    return true;
}
