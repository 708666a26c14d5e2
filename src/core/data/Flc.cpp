#include "core/data/Flc.h"

#include "core/memory/Mem.h"

#include <algorithm>
#include <cstring>

// The source name of this file's blocks in the allocator's reports.
constexpr const char* source_tag = "Flc";

namespace {

FlcDecoderLink* decoder = nullptr;
FlcDecoderLink::ErrorHandler flc_error_handler = nullptr;

}  // namespace

void Flc::set_decoder(FlcDecoderLink* link) {
    decoder = link;
    if (decoder) decoder->set_error_handler(flc_error_handler);
}

void Flc::set_error_handler(FlcDecoderLink::ErrorHandler handler) {
    flc_error_handler = handler;
    if (decoder) decoder->set_error_handler(handler);
}

Flc::~Flc() {
    close();
}

int Flc::take(void* new_animation) {
    if (!new_animation) return 0;
    int w = 0, h = 0;
    if (!decoder->get_size(new_animation, w, h) || w <= 0 || h <= 0) {
        decoder->destroy(new_animation);
        return 0;
    }
    animation = new_animation;
    width = w;
    height = h;
    frame_buffer = static_cast<uint8_t*>(mem.add_zeroed(uint32_t(w) * uint32_t(h), source_tag, __LINE__));
    palette = static_cast<uint8_t*>(mem.add_zeroed(768, source_tag, __LINE__));
    decoder->set_buffers(animation, frame_buffer, palette);
    opened = 1;
    return 1;
}

int Flc::open(const char* file_name) {
    close();
    return decoder ? take(decoder->new_file(file_name)) : 0;
}

int Flc::open_memory(const uint8_t* image, int32_t size) {
    close();
    return decoder ? take(decoder->new_mem(image, size)) : 0;
}

void Flc::close() {
    if (!opened) return;
    decoder->destroy(animation);
    animation = nullptr;
    mem.del(frame_buffer, source_tag, __LINE__);
    mem.del(palette, source_tag, __LINE__);
    frame_buffer = palette = nullptr;
    opened = 0;
}

bool Flc::decode_frame() {
    return opened && decoder->decode(animation);
}

bool Flc::rewind() {
    return opened && decoder->rewind(animation);
}

void Flc::copy_rect(uint8_t* destination, int x1, int y1, int x2, int y2) const {
    if (!opened) return;
    int left = std::min(x1, x2), right = std::max(x1, x2);
    int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left < 0 || top < 0 || right >= width || bottom >= height) return;
    int row = right - left + 1;
    for (int y = top; y <= bottom; ++y, destination += row)
        std::memcpy(destination, frame_buffer + y * width + left, size_t(row));
}
