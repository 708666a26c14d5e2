// The texture cache: one Texture per name with a reference count, found by
// a fixed folder search, kept a few frames after its last release in case it
// is asked for again.
#pragma once
#include <cstdint>

class Texture;
class Texture2D;
class CubeTexture;

class TextureArray {
  public:
    // A growable array of texture pointers (capacity in steps of 64).
    struct List {
        int32_t count = 0;
        int32_t capacity = 0;
        Texture** items = nullptr;
        void insert(int32_t at, Texture* t);
        void remove_at(int32_t at);
        void free();
    };

    TextureArray() = default;
    ~TextureArray();
    TextureArray(const TextureArray&) = delete;
    TextureArray& operator=(const TextureArray&) = delete;

    void init();
    void deinit();

    Texture2D* new_texture_2d();
    CubeTexture* new_cube_texture();
    // One new reference for the caller, or null when no file has the name.
    Texture* get_texture(const char* name, int kind);
    Texture* find_texture(const char* name) const;
    int add_ref(Texture* t);
    void release_texture(Texture* t);
    // A release that keeps nothing: the texture leaves memory with its last reference.
    void release_texture_at_once(Texture* t);
    // A 2D texture of one folder only ("SAVE\"), held under the folder's
    // name so that it never stands for a texture of the same bare name; null
    // when the file is missing or cannot be read.
    Texture* get_texture_in_folder(const char* folder, const char* name);
    void rename_texture(Texture* t, const char* new_name);
    void purge_unused(int age);
    void process_loads();
    void wait_for_loads();
    static int read_file_alpha_kind(const char* path);
    // The game path of the file for a bare name, by the folder search; empty
    // when none exists. `out` holds at least 300 bytes.
    static bool find_file(const char* name, char* out, int out_size);

    const List& get_named() const { return named; }
    const List& get_unnamed() const { return unnamed; }
    const List& get_kept() const { return kept; }
    const List& get_pending() const { return pending; }
    bool is_keeping_unused() const { return keep_unused != 0; }
    // Files read since start (tests and the benchmark watch it).
    uint32_t get_files_read() const { return files_read; }

  private:
    void add_unnamed(Texture* t);
    int32_t find_named_index(const char* name) const;  // first of that name, or -1
    int32_t named_insert_place(const char* name) const;
    void remove_named(Texture* t);
    static void remove_by_address(List& list, Texture* t);
    static void insert_by_address(List& list, Texture* t);
    static bool contains_address(const List& list, Texture* t);
    Texture* load(const char* name, const char* path, int kind);

    List named, unnamed, kept, pending;
    uint8_t keep_unused = 0;
    uint32_t files_read = 0;
};

extern TextureArray texture_array;
