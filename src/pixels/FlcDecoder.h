// The FLIC decoder: 8-bit FLI and FLC animations from a file name, an open
// stream or a memory image, decoded a frame at a time into a frame buffer
// (one palette index a pixel, row stride = width) and a palette of 256
// entries of 6-bit red, green and blue. Failures go to the error handler
// and return null or 0.
#pragma once
#include <cstdint>
#include <cstdio>

using TFPaletteCallback = void (*)(uint8_t* palette);
using TFErrorHandler = void (*)(const char* message);

struct TFAnimation {
    int16_t source_kind;  // 0: file opened here, 1: caller's stream, 2: memory image
    FILE* file;
    int32_t start;
    const uint8_t* image;
    int32_t image_offset;
    int16_t width;
    int16_t height;
    int16_t frame_count;
    int16_t frame_counter;
    uint8_t caller_buffers;
    uint8_t* frame_buffer;
    uint8_t* palette;
    TFAnimation* previous;
    TFAnimation* next;
    uint8_t loop;
    TFPaletteCallback palette_callback;
    int64_t source_end;  // bytes of the animation from its start, for bounds
};

struct TFAnimationInfo {
    int16_t width;
    int16_t height;
    int16_t frame_count;
    int16_t current_frame;
    uint8_t* frame_buffer;
    uint8_t* palette;
    uint8_t loop;
};

enum : int {
    tf_header_size = 128,
    tf_frame_header_size = 16,
    tf_chunk_header_size = 6,
    tf_frame_type = 0xF1FA,
    tf_color_256 = 4,
    tf_delta_flc = 7,
    tf_color_64 = 11,
    tf_delta_fli = 12,
    tf_black = 13,
    tf_byte_run = 15,
    tf_fli_copy = 16,
};

TFAnimation* TFAnimation_NewFile(const char* file_name);
TFAnimation* TFAnimation_NewHandle(FILE* stream);
// `size` bytes of a whole animation file; the image is neither copied nor freed.
TFAnimation* TFAnimation_NewMem(const uint8_t* image, int32_t size);
uint8_t TFAnimation_Delete(TFAnimation* animation);
uint8_t TFAnimation_DeleteAll();
uint8_t TFAnimation_GetInfo(TFAnimation* animation, TFAnimationInfo* info);
uint8_t TFAnimation_SetLoop(TFAnimation* animation, uint8_t loop);
uint8_t TFAnimation_SetPaletteCallback(TFAnimation* animation, TFPaletteCallback callback);
uint8_t TFBuffers_Alloc(TFAnimation* animation);
uint8_t TFBuffers_Set(TFAnimation* animation, uint8_t* frame_buffer, uint8_t* palette);
uint8_t TFBuffers_Free(TFAnimation* animation);
uint8_t TFFrame_Decode(TFAnimation* animation);
uint8_t TFFrame_Rewind(TFAnimation* animation);
uint8_t TFFrame_Seek(TFAnimation* animation, int frame);
uint8_t TFError_SetHandler(TFErrorHandler handler);

// The newest open animation (the head of the list), null when none.
TFAnimation* TFAnimation_First();

// Makes the core library's `Flc` player decode through this decoder.
void install_flc_decoder();
