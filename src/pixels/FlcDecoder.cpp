#include "pixels/FlcDecoder.h"

#include "core/data/Flc.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Path.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TFAnimation* list_head = nullptr;
TFErrorHandler error_handler = nullptr;

void call_error_hook(const char* message) {
    if (error_handler) error_handler(message);
}

// Bounded little-endian reads over chunk data; a read past the end clears ok.
struct Reader {
    const uint8_t* p;
    const uint8_t* end;
    bool ok = true;

    bool has(int64_t n) {
        if (n < 0 || end - p < n) ok = false;
        return ok;
    }
    int u8() { return has(1) ? *p++ : 0; }
    int s8() { return int8_t(u8()); }
    int u16() {
        if (!has(2)) return 0;
        int v = le::get_u16(p);
        p += 2;
        return v;
    }
    int s16() { return int16_t(u16()); }
    const uint8_t* take(int64_t n) {
        if (!has(n)) return nullptr;
        const uint8_t* r = p;
        p += n;
        return r;
    }
};

// The frame buffer as a bounded target.
struct Frame {
    uint8_t* begin;
    int64_t size;
    bool fits(int64_t at, int64_t n) const { return at >= 0 && n >= 0 && at + n <= size; }
};

bool decode_palette(TFAnimation* a, Reader r, int shift) {
    int packets = r.u16();
    int index = 0;
    for (int i = 0; i < packets && r.ok; ++i) {
        index += r.u8();
        int n = r.u8();
        if (n == 0) n = 256;
        const uint8_t* rgb = r.take(3 * n);
        if (!rgb || index + n > 256) return false;
        for (int k = 0; k < 3 * n; ++k) a->palette[3 * index + k] = uint8_t(rgb[k] >> shift);
        index += n;
    }
    if (!r.ok) return false;
    if (a->palette_callback) a->palette_callback(a->palette);
    return true;
}

bool decode_byte_run(const Frame& f, int width, int height, Reader r) {
    for (int line = 0; line < height; ++line) {
        int64_t at = int64_t(line) * width;
        int packets = r.u8();
        for (int i = 0; i < packets && r.ok; ++i) {
            int count = r.s8();
            if (count >= 0) {
                int value = r.u8();
                if (!r.ok || !f.fits(at, count)) return false;
                std::memset(f.begin + at, value, size_t(count));
                at += count;
            } else {
                const uint8_t* src = r.take(-count);
                if (!src || !f.fits(at, -count)) return false;
                std::memcpy(f.begin + at, src, size_t(-count));
                at += -count;
            }
        }
        if (!r.ok) return false;
    }
    return true;
}

bool decode_delta_fli(const Frame& f, int width, Reader r) {
    int64_t line_start = int64_t(r.u16()) * width;
    int lines = r.u16();
    for (int line = 0; line < lines && r.ok; ++line, line_start += width) {
        int packets = r.u8();
        int64_t at = line_start;
        for (int i = 0; i < packets && r.ok; ++i) {
            at += r.u8();
            int count = r.s8();
            if (count >= 0) {
                const uint8_t* src = r.take(count);
                if (!src || !f.fits(at, count)) return false;
                std::memcpy(f.begin + at, src, size_t(count));
                at += count;
            } else {
                int value = r.u8();
                if (!r.ok || !f.fits(at, -count)) return false;
                std::memset(f.begin + at, value, size_t(-count));
                at += -count;
            }
        }
    }
    return r.ok;
}

bool decode_delta_flc(const Frame& f, int width, Reader r) {
    int lines = r.u16();
    int64_t line_start = 0;
    while (lines > 0 && r.ok) {
        int word = r.s16();
        if (!r.ok) return false;
        if (word < 0) {  // a line skip
            line_start += int64_t(-word) * width;
            continue;
        }
        int64_t at = line_start;
        for (int i = 0; i < word && r.ok; ++i) {
            at += r.u8();
            int count = r.s8();
            if (count >= 0) {
                const uint8_t* src = r.take(2 * count);
                if (!src || !f.fits(at, 2 * count)) return false;
                std::memcpy(f.begin + at, src, size_t(2 * count));
                at += 2 * count;
            } else {
                const uint8_t* pair = r.take(2);
                if (!pair || !f.fits(at, -2 * count)) return false;
                for (int k = 0; k < -count; ++k, at += 2) {
                    f.begin[at] = pair[0];
                    f.begin[at + 1] = pair[1];
                }
            }
        }
        line_start += width;
        --lines;
    }
    return r.ok;
}

bool decode_chunk(TFAnimation* a, int type, Reader r) {
    Frame f{a->frame_buffer, int64_t(a->width) * a->height};
    switch (type) {
        case tf_color_256:
            return decode_palette(a, r, 2);
        case tf_color_64:
            return decode_palette(a, r, 0);
        case tf_byte_run:
            return decode_byte_run(f, a->width, a->height, r);
        case tf_delta_fli:
            return decode_delta_fli(f, a->width, r);
        case tf_delta_flc:
            return decode_delta_flc(f, a->width, r);
        case tf_black:
            std::memset(f.begin, 0, size_t(f.size));
            return true;
        case tf_fli_copy: {
            const uint8_t* src = r.take(f.size);
            if (!src) return false;
            std::memcpy(f.begin, src, size_t(f.size));
            return true;
        }
        default:
            return true;
    }
}

// The sub-chunks of one frame chunk of `size` bytes, each inside the chunk.
bool decode_frame_chunk(TFAnimation* a, const uint8_t* chunk, int32_t size) {
    int count = le::get_u16(chunk + 6);
    int64_t at = tf_frame_header_size;
    for (int i = 0; i < count; ++i) {
        if (at + tf_chunk_header_size > size) return false;
        int32_t sub_size = le::get_i32(chunk + at);
        if (sub_size < tf_chunk_header_size || at + sub_size > size) return false;
        int type = le::get_u16(chunk + at + 4);
        Reader r{chunk + at + tf_chunk_header_size, chunk + at + sub_size};
        if (!decode_chunk(a, type, r)) return false;
        at += sub_size;
    }
    return true;
}

void link_in(TFAnimation* a) {
    a->previous = nullptr;
    a->next = list_head;
    if (list_head) list_head->previous = a;
    list_head = a;
}

void unlink(TFAnimation* a) {
    if (a->previous)
        a->previous->next = a->next;
    else if (list_head == a)
        list_head = a->next;
    if (a->next) a->next->previous = a->previous;
    a->previous = a->next = nullptr;
}

// Takes the header fields; false unless 8 bits a pixel and a real size.
bool take_header(TFAnimation* a, const uint8_t* header) {
    a->frame_count = int16_t(le::get_u16(header + 6));
    a->width = int16_t(le::get_u16(header + 8));
    a->height = int16_t(le::get_u16(header + 10));
    return le::get_u16(header + 12) == 8 && a->width > 0 && a->height > 0;
}

void reset_state(TFAnimation* a) {
    a->caller_buffers = 0;
    a->frame_buffer = nullptr;
    a->palette = nullptr;
    a->palette_callback = nullptr;
    a->frame_counter = 0;
    a->loop = 0;
}

int64_t stream_length_from(FILE* f, long from) {
    long here = std::ftell(f);
    if (std::fseek(f, 0, SEEK_END) != 0) return 0;
    long end = std::ftell(f);
    std::fseek(f, here, SEEK_SET);
    return end > from ? end - from : 0;
}

TFAnimation* open_stream(FILE* f, int16_t kind, const char* who) {
    auto* a = static_cast<TFAnimation*>(std::calloc(1, sizeof(TFAnimation)));
    std::string message;
    if (!a) {
        call_error_hook((std::string("Memory allocation error in ") + who + "()\n").c_str());
        return nullptr;
    }
    auto* header = static_cast<uint8_t*>(std::malloc(tf_header_size));
    if (!header) {
        std::free(a);
        call_error_hook((std::string("Memory allocation error in ") + who + "()\n").c_str());
        return nullptr;
    }
    long start = std::ftell(f);
    if (start < 0) start = 0;
    if (std::fread(header, 1, tf_header_size, f) != size_t(tf_header_size)) {
        message = std::string("Error reading file in ") + who + "()\n";
    } else if (!take_header(a, header)) {
        message = std::string("Animation format error in ") + who + "()\n";
    }
    std::free(header);
    if (!message.empty()) {
        std::free(a);
        call_error_hook(message.c_str());
        return nullptr;
    }
    a->source_kind = kind;
    a->file = f;
    a->start = int32_t(start);
    a->source_end = stream_length_from(f, start);
    reset_state(a);
    link_in(a);
    return a;
}

bool decode_from_memory(TFAnimation* a) {
    int64_t at = a->image_offset;
    if (at + tf_chunk_header_size > a->source_end) return false;
    const uint8_t* chunk = a->image + at;
    int32_t size = le::get_i32(chunk);
    int type = le::get_u16(chunk + 4);
    if (size < tf_chunk_header_size || at + size > a->source_end) return false;
    a->image_offset += size;
    ++a->frame_counter;
    if (type != tf_frame_type) return true;
    if (size < tf_frame_header_size) return false;
    return decode_frame_chunk(a, chunk, size);
}

// 1 decoded, 0 damaged, -1 no memory for the chunk.
int decode_from_file(TFAnimation* a) {
    long here = std::ftell(a->file);
    uint8_t head[tf_chunk_header_size];
    if (here < 0 || std::fread(head, 1, sizeof head, a->file) != sizeof head) return 0;
    std::fseek(a->file, here, SEEK_SET);
    int32_t size = le::get_i32(head);
    int type = le::get_u16(head + 4);
    int64_t at = here - a->start;
    if (size < tf_chunk_header_size || at + size > a->source_end) return 0;
    if (type != tf_frame_type) {
        ++a->frame_counter;
        std::fseek(a->file, size, SEEK_CUR);
        return 1;
    }
    if (size < tf_frame_header_size) return 0;
    auto* chunk = static_cast<uint8_t*>(std::malloc(size_t(size)));
    if (!chunk) return -1;
    size_t got = std::fread(chunk, 1, size_t(size), a->file);
    int result = 0;
    if (got == size_t(size)) {
        ++a->frame_counter;
        result = decode_frame_chunk(a, chunk, size) ? 1 : 0;
    }
    std::free(chunk);
    return result;
}

void free_own_buffers(TFAnimation* a) {
    if (a->caller_buffers) return;
    std::free(a->frame_buffer);
    std::free(a->palette);
    a->frame_buffer = nullptr;
    a->palette = nullptr;
}

}  // namespace

TFAnimation* TFAnimation_NewFile(const char* file_name) {
    if (!file_name) {
        call_error_hook("Error opening file in TFAnimation_NewFile()\n");
        return nullptr;
    }
    FILE* f = std::fopen(plat::resolve_path(file_name).c_str(), "rb");
    if (!f) {
        call_error_hook("Error opening file in TFAnimation_NewFile()\n");
        return nullptr;
    }
    TFAnimation* a = open_stream(f, 0, "TFAnimation_NewFile");
    if (!a) std::fclose(f);
    return a;
}

TFAnimation* TFAnimation_NewHandle(FILE* stream) {
    if (!stream) {
        call_error_hook("Error reading file in TFAnimation_NewHandle()\n");
        return nullptr;
    }
    return open_stream(stream, 1, "TFAnimation_NewHandle");
}

TFAnimation* TFAnimation_NewMem(const uint8_t* image, int32_t size) {
    auto* a = static_cast<TFAnimation*>(std::calloc(1, sizeof(TFAnimation)));
    if (!a) {
        call_error_hook("Memory allocation error in TFAnimation_NewMem()\n");
        return nullptr;
    }
    if (!image || size < tf_header_size || !take_header(a, image)) {
        std::free(a);
        call_error_hook("Animation format error in TFAnimation_NewMem()\n");
        return nullptr;
    }
    a->source_kind = 2;
    a->image = image;
    a->image_offset = tf_header_size;
    a->source_end = size;
    reset_state(a);
    link_in(a);
    return a;
}

uint8_t TFAnimation_Delete(TFAnimation* a) {
    if (!a) return 0;
    unlink(a);
    free_own_buffers(a);
    if (a->source_kind == 0 && a->file) std::fclose(a->file);
    std::free(a);
    return 1;
}

uint8_t TFAnimation_DeleteAll() {
    while (list_head) TFAnimation_Delete(list_head);
    return 1;
}

TFAnimation* TFAnimation_First() {
    return list_head;
}

uint8_t TFAnimation_GetInfo(TFAnimation* a, TFAnimationInfo* info) {
    if (!a || !info) return 0;
    info->width = a->width;
    info->height = a->height;
    info->frame_count = a->frame_count;
    info->current_frame = a->frame_counter;
    info->frame_buffer = a->frame_buffer;
    info->palette = a->palette;
    info->loop = a->loop;
    return 1;
}

uint8_t TFAnimation_SetLoop(TFAnimation* a, uint8_t loop) {
    a->loop = loop;
    return 1;
}

uint8_t TFAnimation_SetPaletteCallback(TFAnimation* a, TFPaletteCallback callback) {
    a->palette_callback = callback;
    return 1;
}

uint8_t TFBuffers_Alloc(TFAnimation* a) {
    if (a->caller_buffers) {
        a->frame_buffer = nullptr;
        a->palette = nullptr;
    }
    if (!a->frame_buffer)
        a->frame_buffer = static_cast<uint8_t*>(std::calloc(size_t(a->width) * a->height, 1));
    if (!a->palette) a->palette = static_cast<uint8_t*>(std::calloc(768, 1));
    a->caller_buffers = 0;
    if (!a->frame_buffer || !a->palette) {
        call_error_hook("Memory allocation error in TFBuffers_Alloc()");
        return 0;
    }
    return 1;
}

uint8_t TFBuffers_Set(TFAnimation* a, uint8_t* frame_buffer, uint8_t* palette) {
    free_own_buffers(a);
    a->caller_buffers = 1;
    a->frame_buffer = frame_buffer;
    a->palette = palette;
    return 1;
}

uint8_t TFBuffers_Free(TFAnimation* a) {
    if (a->caller_buffers) {
        call_error_hook("User supplied buffers present in TFBuffers_Free()");
        return 0;
    }
    free_own_buffers(a);
    return 1;
}

uint8_t TFFrame_Decode(TFAnimation* a) {
    if (!a->palette || !a->frame_buffer) {
        call_error_hook("No buffers present in TFFrame_Decode()");
        return 0;
    }
    if (a->frame_counter >= a->frame_count) {
        if (!a->loop) {
            call_error_hook("End of animation in TFFrame_Decode()");
            return 0;
        }
        TFFrame_Rewind(a);
    }
    int result = a->source_kind == 2 ? (decode_from_memory(a) ? 1 : 0) : decode_from_file(a);
    if (result < 0) {
        call_error_hook("Memory allocation error in TFFrame_Decode()");
        return 0;
    }
    if (result == 0) {
        call_error_hook("Animation format error in TFFrame_Decode()");
        return 0;
    }
    return 1;
}

uint8_t TFFrame_Rewind(TFAnimation* a) {
    a->frame_counter = 0;
    if (a->source_kind == 2)
        a->image_offset = tf_header_size;
    else
        std::fseek(a->file, a->start + tf_header_size, SEEK_SET);
    return 1;
}

uint8_t TFFrame_Seek(TFAnimation* a, int frame) {
    if (frame < a->frame_counter) TFFrame_Rewind(a);
    // A target past the last frame is never reached, even when looping.
    if (frame > a->frame_count) {
        call_error_hook("Decoding error in TFFrame_Seek()");
        return 0;
    }
    while (a->frame_counter < frame) {
        if (!TFFrame_Decode(a)) {
            call_error_hook("Decoding error in TFFrame_Seek()");
            return 0;
        }
    }
    return 1;
}

uint8_t TFError_SetHandler(TFErrorHandler handler) {
    error_handler = handler;
    return 1;
}

namespace {

// The core library's player drives the decoder through this link.
class ToolkitLink final : public FlcDecoderLink {
  public:
    void* new_file(const char* file_name) override { return TFAnimation_NewFile(file_name); }
    void* new_mem(const uint8_t* image, int32_t size) override { return TFAnimation_NewMem(image, size); }
    bool get_size(void* animation, int& width, int& height) override {
        TFAnimationInfo info;
        if (!TFAnimation_GetInfo(static_cast<TFAnimation*>(animation), &info)) return false;
        width = info.width;
        height = info.height;
        return true;
    }
    bool set_buffers(void* animation, uint8_t* frame_buffer, uint8_t* palette) override {
        return TFBuffers_Set(static_cast<TFAnimation*>(animation), frame_buffer, palette);
    }
    bool decode(void* animation) override { return TFFrame_Decode(static_cast<TFAnimation*>(animation)); }
    bool rewind(void* animation) override { return TFFrame_Rewind(static_cast<TFAnimation*>(animation)); }
    void destroy(void* animation) override { TFAnimation_Delete(static_cast<TFAnimation*>(animation)); }
    void set_error_handler(ErrorHandler handler) override { TFError_SetHandler(handler); }
};

ToolkitLink toolkit_link;

}  // namespace

void install_flc_decoder() {
    Flc::set_decoder(&toolkit_link);
}
