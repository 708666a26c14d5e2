// The encodings a saved game is built from: chunks (through File with its
// size prefixes on), plain values, the section marker, counted texts, array
// dumps, free-slot lists and the record array forms. Every operation returns
// 1 on success and 0 at the first failed write, read or check, sets no error
// text and undoes nothing. Readers are strict: a chunk or value that runs
// past the end of the file is a failure, never zero bytes.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/memory/DynArrayB.h"
#include "core/memory/File.h"

class SaveCodec {
  public:
    static constexpr int32_t marker = 0x2FACEBEE;
    // A counted text longer than this is refused on read.
    static constexpr int32_t max_text = 65535;

    // Bytes between the file position and its end.
    static int64_t bytes_left(File& f);

    // A chunk of n bytes read into a place of n bytes: a stored length L
    // reads min(L, n), skips L - n and zero-fills n - L (0 stands for n).
    static int read_chunk(File& f, void* place, uint32_t n);
    // A record's fixed block of N bytes: `pack` fills it before it is
    // written; `unpack` reads it once the chunk is in.
    template <uint32_t N, class Pack>
    static int write_block(File& f, Pack pack) {
        uint8_t b[N];
        pack(b);
        return f.write(b, N);
    }
    template <uint32_t N, class Unpack>
    static int read_block(File& f, Unpack unpack) {
        uint8_t b[N];
        if (!read_chunk(f, b, N)) return 0;
        unpack(b);
        return 1;
    }
    template <class T>
    static int write_value(File& f, const T& v) {
        static_assert(std::is_arithmetic_v<T>);
        uint8_t b[sizeof(T)];
        put_le(b, v);
        return f.write(b, sizeof b);
    }
    template <class T>
    static int read_value(File& f, T& v) {
        static_assert(std::is_arithmetic_v<T>);
        uint8_t b[sizeof(T)];
        if (!read_chunk(f, b, sizeof b)) return 0;
        get_le(b, v);
        return 1;
    }
    // Plain values: no length word.
    static int read_long(File& f, int32_t& v);
    static int read_short(File& f, int16_t& v);

    static int write_marker(File& f);
    // 0 when the marker is missing, cut or holds another value.
    static int read_marker(File& f);

    static int write_text(File& f, const char* text);
    // At most `size` - 1 characters are kept; the rest of the chunk is skipped.
    static int read_text(File& f, char* out, uint32_t size);
    static int read_text(File& f, std::string& out);

    // The array dump form (DynArray::write); the reader refuses a header cut
    // short as well as one DynArray::read refuses.
    static int read_dump(File& f, DynArray& array);
    // A list of int16 ids held in a vector, dumped as the DynArray of that
    // growth step it stands for; read back whole or not at all.
    static int write_id_dump(File& f, const std::vector<int16_t>& ids, int growth);
    static int read_id_dump(File& f, std::vector<int16_t>& ids, int growth);

    // Chunk of the record count (Count is int16_t or int32_t), then per
    // record number a 1-byte deleted flag (1 empty, 0 live) and, for a live
    // record, its body through save_body(n); then the free-slot list.
    template <class Count, class IsDeleted, class SaveBody>
    static int write_records(File& f, const DynArrayB& array, IsDeleted is_deleted, SaveBody save_body) {
        const Count count = Count(array.size());
        if (!write_value(f, count)) return 0;
        for (int n = 1; n <= array.size(); ++n) {
            const uint8_t deleted = is_deleted(n) ? 1 : 0;
            if (!write_value(f, deleted)) return 0;
            if (!deleted && !save_body(n)) return 0;
        }
        return array.write_free_list(&f);
    }
    // The kinded form: a chunk of the kind code (Kind wide) stands between the
    // deleted flag and the body; kind_of(n) gives it.
    template <class Count, class Kind, class IsDeleted, class KindOf, class SaveBody>
    static int write_kinded_records(File& f, const DynArrayB& array, IsDeleted is_deleted, KindOf kind_of,
                                    SaveBody save_body) {
        const Count count = Count(array.size());
        if (!write_value(f, count)) return 0;
        for (int n = 1; n <= array.size(); ++n) {
            const uint8_t deleted = is_deleted(n) ? 1 : 0;
            if (!write_value(f, deleted)) return 0;
            if (deleted) continue;
            if (!write_value(f, Kind(kind_of(n))) || !save_body(n)) return 0;
        }
        return array.write_free_list(&f);
    }

    // Reads into an empty array: an empty record number becomes one zeroed
    // record; load_body(n) reads a live record and appends it as record n
    // (DynArrayB::add). Fails when the array was not empty, on a flag other
    // than 0 or 1, when load_body fails or appends anything but record n.
    template <class Count, class LoadBody>
    static int read_records(File& f, DynArrayB& array, LoadBody load_body) {
        return read_any<Count, void>(f, array, [&](int n, int) { return load_body(n); });
    }
    // load_body(n, kind): the array's factory makes an object of that kind
    // (0 for a kind it does not know: the read fails) and reads it.
    template <class Count, class Kind, class LoadBody>
    static int read_kinded_records(File& f, DynArrayB& array, LoadBody load_body) {
        return read_any<Count, Kind>(f, array, load_body);
    }

  private:
    template <class T>
    static void put_le(uint8_t* b, T v) {
        std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>
            u;
        static_assert(sizeof u == sizeof v);
        __builtin_memcpy(&u, &v, sizeof u);
        for (size_t i = 0; i < sizeof u; ++i) b[i] = uint8_t(u >> (8 * i));
    }
    template <class T>
    static void get_le(const uint8_t* b, T& v) {
        std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>
            u = 0;
        for (size_t i = 0; i < sizeof u; ++i) u = decltype(u)(u | decltype(u)(b[i]) << (8 * i));
        __builtin_memcpy(&v, &u, sizeof u);
    }

    template <class Count, class Kind, class LoadBody>
    static int read_any(File& f, DynArrayB& array, LoadBody load_body) {
        if (array.size() != 0 || array.get_free_count() != 0) return 0;
        Count count = 0;
        if (!read_value(f, count) || count < 0) return 0;
        // Every record number takes at least its 3-byte flag chunk.
        if (int64_t{count} * 3 > bytes_left(f)) return 0;
        for (int n = 1; n <= count; ++n) {
            uint8_t deleted = 0;
            if (!read_value(f, deleted) || deleted > 1) return 0;
            if (deleted) {
                array.add_zeroed(1);
            } else {
                int kind = 0;
                if constexpr (!std::is_void_v<Kind>) {
                    Kind k = 0;
                    if (!read_value(f, k)) return 0;
                    kind = int(k);
                }
                if (!load_body(n, kind)) return 0;
            }
            if (array.size() != n) return 0;
        }
        return array.read_free_list(&f);
    }
};
