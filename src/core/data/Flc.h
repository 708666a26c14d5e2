// Plays a FLIC animation into a frame buffer and palette of its own, through
// the 2D toolkit's FLIC decoder. The decoder lives above the core library,
// so it is reached through `FlcDecoderLink`, which the toolkit installs.
#pragma once
#include <cstdint>

class FlcDecoderLink {
  public:
    using ErrorHandler = void (*)(const char* message);
    virtual ~FlcDecoderLink() = default;
    virtual void* new_file(const char* file_name) = 0;
    virtual void* new_mem(const uint8_t* image, int32_t size) = 0;
    virtual bool get_size(void* animation, int& width, int& height) = 0;
    virtual bool set_buffers(void* animation, uint8_t* frame_buffer, uint8_t* palette) = 0;
    virtual bool decode(void* animation) = 0;
    virtual bool rewind(void* animation) = 0;
    virtual void destroy(void* animation) = 0;
    virtual void set_error_handler(ErrorHandler handler) = 0;
};

class Flc {
  public:
    Flc() = default;
    ~Flc();
    Flc(const Flc&) = delete;
    Flc& operator=(const Flc&) = delete;

    // The decoder every player uses (null: none, every open fails).
    static void set_decoder(FlcDecoderLink* decoder);
    static void set_error_handler(FlcDecoderLink::ErrorHandler handler);

    int open(const char* file_name);
    // `image` holds `size` bytes of a whole animation file and stays in place.
    int open_memory(const uint8_t* image, int32_t size);
    void close();
    bool decode_frame();
    bool rewind();
    // Copies the rectangle between two corners (inclusive, either order),
    // packed row by row; nothing when it leaves the frame.
    void copy_rect(uint8_t* destination, int x1, int y1, int x2, int y2) const;
    int get_width() const { return width; }
    int get_height() const { return height; }
    const uint8_t* get_frame_buffer() const { return frame_buffer; }
    const uint8_t* get_palette() const { return palette; }
    bool is_open() const { return opened != 0; }

  private:
    int take(void* new_animation);

    void* animation = nullptr;
    uint8_t* frame_buffer = nullptr;
    uint8_t* palette = nullptr;
    int width = 0;
    int height = 0;
    int32_t opened = 0;
};
