#include "save/GuestSections.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/memory/DynArray.h"
#include "core/memory/File.h"
#include "save/SaveCodec.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/streets/RandCust.h"

namespace save_sections {

namespace {

using C = SaveCodec;

// A chunk's length word; an array dump's header chunk.
constexpr int64_t word = 2;
constexpr int64_t dump_head = word + DynArray::header_bytes;
constexpr int share_growth = 10, pool_growth = 5, ingredient_growth = 5;

}  // namespace

// --- 2.12 opinions ---

int save_opinions(File& f) {
    return C::write_records<int16_t>(
        f, opinion_array.records(), [](int n) { return opinion_array.is_deleted(n); },
        [&](int n) {
            const Opinion& o = *opinion_array.get(n);
            if (!C::write_block<Opinion::block_size>(f, [&](uint8_t* b) { o.pack(b); })) return 0;
            if (o.own_text.empty()) return 1;
            if (o.own_text.size() > size_t(INT16_MAX)) return 0;
            return C::write_value(f, int16_t(o.own_text.size())) &&
                           f.write(o.own_text.data(), uint32_t(o.own_text.size()))
                       ? 1
                       : 0;
        });
}

int load_opinions(File& f) {
    return C::read_records<int16_t>(f, opinion_array.records(), [&](int n) {
        uint8_t b[Opinion::block_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        int32_t number = 0;
        Opinion* o = opinion_array.add_loaded(&number);
        o->unpack(b);
        if (std::memcmp(b + Opinion::own_text_at, "\0\0\0\0", 4) != 0) {
            int16_t length = 0;
            if (!C::read_value(f, length) || length < 0 || word + length > C::bytes_left(f)) return 0;
            // An empty text comes back as none: the model keeps no other.
            std::string text(size_t(length) + 1, '\0');
            if (!C::read_chunk(f, text.data(), uint32_t(length))) return 0;
            text.resize(strnlen(text.c_str(), text.size()));
            o->own_text = std::move(text);
        }
        return number == n && o->id == n ? 1 : 0;
    });
}

// --- 2.21 special customers ---

int save_rand_cust(File& f) {
    uint8_t head[RandCust::type_count * 4];
    for (int t = 0; t < RandCust::type_count; ++t) {
        const uint32_t count = uint32_t(rand_cust.get_type_script_count(t + 1));
        for (int i = 0; i < 4; ++i) head[4 * t + i] = uint8_t(count >> (8 * i));
    }
    if (!f.write(head, sizeof head)) return 0;
    DynArray shares(int(sizeof(float)), share_growth);
    for (const float s : rand_cust.get_shares()) shares.add(&s);
    if (!shares.write(f) || !C::write_id_dump(f, rand_cust.get_pool(), pool_growth)) return 0;
    const std::vector<RandCustEntry>& entries = rand_cust.get_entries();
    if (entries.size() > size_t(INT16_MAX) || !C::write_value(f, int16_t(entries.size()))) return 0;
    for (const RandCustEntry& e : entries) {
        if (e.offers.size() > size_t(INT16_MAX)) return 0;
        if (!C::write_block<RandCustEntry::block_size>(f, [&](uint8_t* b) { e.pack(b); }) ||
            !C::write_id_dump(f, e.ingredients, ingredient_growth) ||
            !C::write_value(f, int16_t(e.offers.size())))
            return 0;
        for (auto o = e.offers.rbegin(); o != e.offers.rend(); ++o)
            if (!C::write_block<RandCustOffer::block_size>(f, [&](uint8_t* b) { o->pack(b); })) return 0;
    }
    return 1;
}

int load_rand_cust(File& f) {
    uint8_t head[RandCust::type_count * 4];
    if (!C::read_chunk(f, head, sizeof head)) return 0;
    int32_t counts[RandCust::type_count];
    for (int t = 0; t < RandCust::type_count; ++t) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(head[4 * t + i]) << (8 * i);
        counts[t] = int32_t(v);
    }
    DynArray share_list(int(sizeof(float)), share_growth);
    std::vector<int16_t> pool;
    if (!C::read_dump(f, share_list) || !C::read_id_dump(f, pool, pool_growth)) return 0;
    std::vector<float> shares(size_t(share_list.size()));
    for (int n = 1; n <= share_list.size(); ++n) std::memcpy(&shares[size_t(n) - 1], share_list.get(n), 4);
    int16_t count = 0;
    // Each entry takes its block, its list header and its offer count.
    constexpr int64_t least_entry = word + RandCustEntry::block_size + dump_head + word + 2;
    if (!C::read_value(f, count) || count < 0 || count * least_entry > C::bytes_left(f)) return 0;
    std::vector<RandCustEntry> entries(static_cast<size_t>(count));
    for (int e = 1; e <= count; ++e) {
        RandCustEntry& entry = entries[size_t(e) - 1];
        int16_t offers = 0;
        if (!C::read_block<RandCustEntry::block_size>(f, [&](const uint8_t* b) { entry.unpack(b); }) ||
            entry.number != e || !C::read_id_dump(f, entry.ingredients, ingredient_growth) ||
            !C::read_value(f, offers) || offers < 0 ||
            offers * (word + RandCustOffer::block_size) > C::bytes_left(f))
            return 0;
        entry.offers.resize(size_t(offers));
        // Written from the last to the first.
        for (auto o = entry.offers.rbegin(); o != entry.offers.rend(); ++o)
            if (!C::read_block<RandCustOffer::block_size>(f, [&](const uint8_t* b) { o->unpack(b); }))
                return 0;
    }
    rand_cust.restore(counts, std::move(shares), std::move(pool), std::move(entries));
    return 1;
}

}  // namespace save_sections
