// Joins named GLSL fragments into one vertex program and gives each named
// constant its registers in that program.
//
// A fragment file is text, one directive a line:
//   # comment
//   @constant NAME [GROUP]   a constant; with a group, one element per
//                            fragment of that group in the list
//   @global                  lines before main (helper functions)
//   @local                   lines at the start of main (working variables)
//   @fragment NAME [GROUP]   the fragment's lines; "$i" is its element
//                            number within its group
// Fragment lines address constants as NAME[element] and the builder's own
// registers as c[n]; inputs are v0 to v15, outputs oPos, oD0, oD1, oT[4],
// oFog and oPts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/Types.h"

namespace gfx {

class Device;

class FragmentLinker {
  public:
    static constexpr uint32_t UNKNOWN = 0xFFFFFFFF;
    static constexpr size_t MAX_FILE_SIZE = 1 << 20;

    // Adds a whole fragment file; a malformed file adds nothing, returns
    // false and leaves the reason in error().
    bool add_fragments(const void* data, size_t size);
    // Identifier of a fragment or constant; UNKNOWN for a name not added.
    uint32_t get_fragment_id(const char* name) const;
    uint32_t get_constant_id(const char* name) const;
    // Register of element `element` of a constant in the last link; -1 when
    // the program has none.
    int get_constant_register(uint32_t id, int element) const;
    // Forget the last link's register assignments and reservations; then
    // keep registers first to last for the caller.
    void clear_assignments();
    void clear_reservations();
    void reserve_registers(int first, int last);
    // Joins the fragments of the list (ended by 0) into a program and makes
    // the device shader with the declaration; OK or the failure (error()).
    Result link(Device* device, const uint32_t* fragments, const uint32_t* declaration, uint32_t* handle,
                uint32_t usage, uint32_t flags);
    Result delete_shader(Device* device, uint32_t handle);
    // The program text of the last link (for tests and the log).
    const std::string& program() const { return linked; }
    const std::string& error() const { return last_error; }
    size_t fragment_count() const { return fragments.size(); }

  private:
    struct Fragment {
        std::string name, group, body;
    };
    struct Constant {
        std::string name, group;
    };
    struct Assignment {
        int base = -1, count = 0;
    };
    bool fail(const std::string& why);
    std::string expand(const std::string& body, int element, std::map<uint32_t, Assignment>& used);

    std::vector<Fragment> fragments;
    std::vector<Constant> constants;
    std::string globals, locals;
    std::map<uint32_t, Assignment> assigned;
    int reserved_first = 0, reserved_last = -1;
    std::string linked, last_error;
};

}  // namespace gfx
