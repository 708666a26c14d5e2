// The people's models: every body, head and unique character of the
// character tables (MODEL\INTERIOR\UNIT\), the player-made guest
// (USERDATA\HEADBODY\), the credits' two and the kit's character COOK, each
// a person in its own colours on the people's skeleton (writers/PeopleWriters.h):
// uniforms for the staff, a few colours for the guests.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/PeopleWriters.h"

namespace {

using writers::HeadStyle;
using writers::PersonLook;

constexpr uint32_t chef_white = 0xF4F4EE, black = 0x1C1C1C, dark_trousers = 0x2E2E34, white_shirt = 0xF0F0F0;

PersonLook chef(uint32_t accent = 0) {
    PersonLook l;
    l.top = chef_white;
    l.bottom = 0x3A3A3A;
    l.shoes = black;
    l.head = HeadStyle::chef_hat;
    l.accent = accent;
    l.apron = accent != 0;
    return l;
}

PersonLook female_chef() {
    PersonLook l = chef(0xE8E8E0);
    l.hair = 0x6A3A1A;
    return l;
}

PersonLook suit(uint32_t colour, uint32_t tie, uint32_t hair) {
    PersonLook l;
    l.top = colour;
    l.bottom = colour == black ? 0x202020 : colour;
    l.shoes = 0x101010;
    l.accent = tie;
    l.hair = hair;
    return l;
}

PersonLook waiter(bool female) {
    PersonLook l;
    l.top = white_shirt;
    l.bottom = black;
    l.shoes = 0x101010;
    l.accent = 0x181820;
    l.apron = true;
    l.skirt = female;
    if (female) l.head = HeadStyle::long_hair, l.hair = 0x2A1A10;
    return l;
}

PersonLook porter() {
    PersonLook l;
    l.top = 0x882030;
    l.bottom = dark_trousers;
    l.accent = 0xD0A030;
    l.hair = 0x2A2A2A;
    return l;
}

PersonLook receptionist() {
    PersonLook l;
    l.top = 0x203468;
    l.bottom = 0x203468 + 0x040404;
    l.skirt = true;
    l.accent = 0xE0E0E0;
    l.head = HeadStyle::long_hair;
    l.hair = 0xC8A050;
    return l;
}

PersonLook guest(bool female, uint32_t top, uint32_t bottom, uint32_t hair) {
    PersonLook l;
    l.top = top;
    l.bottom = bottom;
    l.hair = hair;
    l.skirt = female;
    l.head = female ? HeadStyle::long_hair : HeadStyle::short_hair;
    return l;
}

// The guests' body textures (the "SHIRT" group of the texture table, and
// the player's "x" version of the first) in the people's patch layout: the
// game dresses a guest in one of them.
struct GuestTexture {
    const char* name;
    uint32_t top, bottom, hair;
};
const GuestTexture guest_textures[] = {
    {"SHIRT01", 0x3050C0, 0x404858, 0x4A3020},  {"SHIRT02", 0xC03838, 0x2A2A38, 0x181410},
    {"SHIRT03", 0x38A050, 0x8A7A50, 0xC8A050},  {"SHIRT04", 0xD8B030, 0x5A4030, 0x8A3A1A},
    {"SHIRT01x", 0xC03030, 0x8A7A50, 0x1A1A1A},
};

struct Body {
    const char* folder;
    const char* name;
    PersonLook look;
};

// The body's own head is the head model's style that the tables pair with it.
std::vector<Body> bodies() {
    // The player's body table shows its texture's "x" version.
    PersonLook player_guest = guest(false, 0x3050C0, 0x404858, 0x4A3020);
    player_guest.texture = "SHIRT01";
    player_guest.named = true;
    PersonLook delia = guest(true, 0x7040A0, 0x50307A, 0xA04020);
    PersonLook guido = suit(0x5A3A20, 0xE0C080, 0x101010);
    guido.bottom = 0xB0A080;
    guido.head = HeadStyle::bald;
    PersonLook maestro = suit(black, white_shirt, 0xA0A0A0);
    PersonLook mirabel = guest(true, 0xB02030, 0xB02030 + 0x020202, 0xE0C060);
    PersonLook made = guest(true, 0x30A050, 0x305060, 0x603018);
    return {
        {"MODEL/INTERIOR/UNIT/", "COOK", chef()},
        {"MODEL/INTERIOR/UNIT/", "BODY_CHEF", chef()},
        {"MODEL/INTERIOR/UNIT/", "BODY_CHEF_F", female_chef()},
        {"MODEL/INTERIOR/UNIT/", "BODY_SUIT", suit(0x202838, 0xB02020, 0x3A2818)},
        {"MODEL/INTERIOR/UNIT/", "BODY_WAITER_F", waiter(true)},
        {"MODEL/INTERIOR/UNIT/", "BODY_WAITER", waiter(false)},
        {"MODEL/INTERIOR/UNIT/", "BODY_PORTER", porter()},
        {"MODEL/INTERIOR/UNIT/", "BODY_RECEPT", receptionist()},
        {"MODEL/INTERIOR/UNIT/", "BODY_MAN", guest(false, 0x3050C0, 0x404858, 0x4A3020)},
        {"MODEL/INTERIOR/UNIT/", "BODY_WOMAN", guest(true, 0xC04070, 0x303048, 0x2A1A10)},
        // The street's copy of the woman.
        {"MODEL/INTERIOR/UNIT/", "BODY_WOMAN#2", guest(true, 0xC04070, 0x303048, 0x2A1A10)},
        {"MODEL/INTERIOR/UNIT/", "BODY_GUEST", player_guest},
        {"MODEL/INTERIOR/UNIT/", "ARMAND", chef(0xE8E8E0)},
        {"MODEL/INTERIOR/UNIT/", "CHEF_003", chef(0xC02020)},
        {"MODEL/INTERIOR/UNIT/", "DELIA", delia},
        {"MODEL/INTERIOR/UNIT/", "GUIDO", guido},
        {"MODEL/INTERIOR/UNIT/", "MAESTRO", maestro},
        {"MODEL/INTERIOR/UNIT/", "MIRABEL", mirabel},
        {"USERDATA/HEADBODY/", "GUESTBODY", made},
    };
}

struct Head {
    const char* folder;
    const char* name;
    PersonLook look;
};

std::vector<Head> heads() {
    return {
        {"MODEL/INTERIOR/UNIT/", "HEAD_CHEF", chef()},
        {"MODEL/INTERIOR/UNIT/", "HEAD_CHEF_F", female_chef()},
        {"MODEL/INTERIOR/UNIT/", "HEAD_M", guest(false, 0x3050C0, 0x404858, 0x4A3020)},
        {"MODEL/INTERIOR/UNIT/", "HEAD_F", guest(true, 0xC04070, 0x303048, 0x2A1A10)},
        {"USERDATA/HEADBODY/", "GUESTHEAD", guest(true, 0x30A050, 0x305060, 0x603018)},
    };
}

// Each model embeds its own texture, named after it.
PersonLook with_texture(PersonLook look, const char* model) {
    if (look.texture.empty()) look.texture = std::string("P-") + model + ".TGA";
    return look;
}

void write_data(const std::string& out) {
    const auto am3 = writers::make_am3(writers::person_bones());
    for (const Body& b : bodies()) {
        const std::string dir = out + "/" + b.folder;
        kit::make_dirs(dir);
        writers::save(dir + b.name + ".AM1", writers::person_am1(with_texture(b.look, b.name)));
        writers::save(dir + b.name + ".AM3", am3);
    }
    for (const Head& h : heads()) {
        const std::string dir = out + "/" + h.folder;
        kit::make_dirs(dir);
        writers::save(dir + h.name + ".SMO", writers::person_head_smo(with_texture(h.look, h.name)));
    }
    kit::make_dirs(out + "/TEXTURE");
    for (const GuestTexture& t : guest_textures)
        writers::save(out + "/TEXTURE/" + t.name + ".TGA",
                      writers::person_texture(guest(false, t.top, t.bottom, t.hair)));
}

// After the character tables and the credits, whose folders they make.
kit::Registration reg("people", 540, write_data, nullptr);

}  // namespace
