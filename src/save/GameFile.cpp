#include "save/GameFile.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/data/Lzw.h"
#include "core/memory/File.h"
#include "core/memory/WholeFile.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/device/DeviceManager.h"
#include "engine/display/VgaBuf.h"
#include "engine/view/View3D.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/ScenarioRes.h"
#include "game/calendar/GameClock.h"
#include "platform/gfx/Device.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Path.h"
#include "save/GameFileArray.h"
#include "save/RunState.h"
#include "save/SaveCodec.h"
#include "save/SaveSections.h"
#include "screens/frontend/FrontEnd.h"
#include "system/Sys.h"

char autosave_name[GameFile::name_size];

namespace {

// The random seeds as section 1.2 read them.
uint32_t loaded_seeds[2] = {};

void keep_seeds() {
    loaded_seeds[0] = misc.get_seed();
    loaded_seeds[1] = misc2.get_seed();
}

// An expansion larger than this is refused as damaged.
constexpr int64_t max_expanded_bytes = int64_t{1} << 30;
// 100-ns intervals between 1601-01-01 and 1970-01-01.
constexpr uint64_t filetime_1970 = 116444736000000000ull;

void report(const char* text) {
    if (!*game_file_array.get_error() && text && *text) game_file_array.set_error(text);
}

bool is_readable(const char* name) {
    struct stat st;
    const std::string host = plat::resolve_path(name);
    return std::strlen(name) <= File::max_name && ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(host.c_str(), R_OK) == 0;
}

// Whether File::create can make the file (its failure would be fatal).
bool can_create(const char* name) {
    if (std::strlen(name) > File::max_name) return false;
    const int fd = ::open(plat::resolve_path(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    ::close(fd);
    plat::forget_path_cache();
    return true;
}

bool write_whole(const std::string& name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(plat::resolve_path(name).c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    const bool closed = std::fclose(f) == 0;
    plat::forget_path_cache();
    return ok && closed;
}

bool rename_over(const std::string& from, const std::string& to) {
    const bool ok = std::rename(plat::resolve_path(from).c_str(), plat::resolve_path(to).c_str()) == 0;
    plat::forget_path_cache();
    return ok;
}

void remove_file(const std::string& name) {
    if (Misc::file_exists(name.c_str())) File::remove(name.c_str());
    plat::forget_path_cache();
}

// Packs `from` and writes the result whole over `to`.
bool pack_file(const char* from, const char* to) {
    const std::vector<uint8_t> bytes = File::read_whole(from);
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX / 2)) return false;
    std::vector<uint8_t> packed(Lzw::max_compressed_bytes(int32_t(bytes.size())));
    Lzw lzw;
    const int32_t bits = lzw.compress(bytes.data(), int32_t(bytes.size()), packed.data());
    if (bits < 0) return false;
    packed.resize((size_t(bits) + 7) / 8);
    return write_whole_file(to, packed);
}

// The extension after the last '.' of the file-name part, or null.
const char* extension_of(const char* name) {
    const char* base = name;
    for (const char* p = name; *p; ++p)
        if (*p == '\\' || *p == '/') base = p + 1;
    const char* dot = std::strrchr(base, '.');
    return dot ? dot + 1 : nullptr;
}

void copy_text(char* out, size_t size, const char* text) {
    std::snprintf(out, size, "%s", text ? text : "");
}

}  // namespace

void GameFileHeader::pack(uint8_t out[copy_size]) const {
    std::memcpy(out + field_at[0], magic, 4);
    le::put_u32(out + field_at[1], utc_low);
    le::put_u32(out + field_at[1] + 4, utc_high);
    le::put_u32(out + field_at[2], local_low);
    le::put_u32(out + field_at[2] + 4, local_high);
    out[field_at[3]] = view_mode;
    out[field_at[4]] = prev_view_mode;
    le::put_u32(out + field_at[5], uint32_t(day));
    le::put_f32(out + field_at[6], minute);
    std::memcpy(out + field_at[7], description, description_size);
    std::memcpy(out + field_at[8], company, company_size);
    le::put_u32(out + field_at[9], colour);
    out[field_at[10]] = scenario;
    out[field_at[10] + 1] = check;
}

void GameFileHeader::unpack(const uint8_t in[copy_size]) {
    std::memcpy(magic, in + field_at[0], 4);
    utc_low = le::get_u32(in + field_at[1]);
    utc_high = le::get_u32(in + field_at[1] + 4);
    local_low = le::get_u32(in + field_at[2]);
    local_high = le::get_u32(in + field_at[2] + 4);
    view_mode = in[field_at[3]];
    prev_view_mode = in[field_at[4]];
    day = le::get_i32(in + field_at[5]);
    minute = le::get_f32(in + field_at[6]);
    std::memcpy(description, in + field_at[7], description_size);
    description[description_size - 1] = 0;
    std::memcpy(company, in + field_at[8], company_size);
    company[company_size - 1] = 0;
    colour = le::get_u32(in + field_at[9]);
    scenario = in[field_at[10]];
    check = in[field_at[10] + 1];
}

bool GameFileHeader::has_game_time() const {
    return GameClock::is_valid_time(day, minute);
}

void GameFile::set_name(const char* file_name) {
    copy_text(name, sizeof name, file_name);
}

std::string GameFile::with_extension(const char* extension) const {
    const char* ext = extension_of(name);
    const std::string base = ext ? std::string(name, size_t(ext - 1 - name)) : std::string(name);
    return base + extension;
}

bool GameFile::is_autosave() const {
    const char* ext = extension_of(name);
    return std::strcmp(name, autosave_file) == 0 || (ext && strcasecmp(ext, "AUT") == 0);
}

int GameFile::is_packed() const {
    if (!is_readable(name)) return 0;
    File f;
    f.open(name, 0, 1);
    char bytes[4];
    if (!SaveCodec::read_chunk(f, bytes, 4)) return 0;
    return std::memcmp(bytes, magic, 4) != 0 ? 1 : 0;
}

int GameFile::pack() {
    return pack_file(name, name) ? 1 : 0;
}

int GameFile::unpack(std::vector<uint8_t>& bytes) const {
    bytes = File::read_whole(name);
    if (!is_packed() || bytes.empty() || bytes.size() > size_t(INT32_MAX - 8)) return 0;
    const int32_t length = int32_t(bytes.size());
    // The expander may look a few bytes past the end of its source.
    bytes.resize(bytes.size() + 5);
    Lzw lzw;
    const int32_t size = lzw.expand(bytes.data(), length);
    std::vector<uint8_t> expanded;
    if (size > 0 && size <= max_expanded_bytes) {
        expanded.resize(static_cast<size_t>(size));
        if (lzw.expand(bytes.data(), length, expanded.data(), size) != size) expanded.clear();
    }
    if (expanded.empty()) {
        bytes.resize(size_t(length));  // as the file stands
        return 0;
    }
    bytes.swap(expanded);
    return 1;
}

void GameFile::fill_header(const char* description) {
    std::memcpy(header.magic, magic, 4);
    const auto now = std::chrono::system_clock::now();
    const int64_t ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    const uint64_t utc = filetime_1970 + uint64_t(ticks);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const uint64_t local_time = utc + uint64_t(int64_t(local.tm_gmtoff) * 10000000);
    header.utc_low = uint32_t(utc);
    header.utc_high = uint32_t(utc >> 32);
    header.local_low = uint32_t(local_time);
    header.local_high = uint32_t(local_time >> 32);
    header.view_mode = uint8_t(sys.view_mode);
    header.prev_view_mode = uint8_t(sys.prev_view_mode);
    header.day = game_clock.today;
    header.minute = game_clock.minute;
    if (description) copy_text(header.description, sizeof header.description, description);
    const Group* company = group_array.get(1);
    copy_text(header.company, sizeof header.company, company ? company->get_name() : "");
    header.colour = company ? uint32_t(company->get_colour()) : 0;
    header.scenario = uint8_t(game.scenario & 0xFF);
    header.check = 0;
}

int GameFile::write_header(File& f, const char* copy_name) {
    uint8_t bytes[GameFileHeader::copy_size];
    header.pack(bytes);
    for (int i = 0; i < GameFileHeader::field_count; ++i)
        if (!f.write(bytes + GameFileHeader::field_at[i], uint32_t(GameFileHeader::field_width[i]))) return 0;
    if (!can_create(copy_name)) return 0;
    File copy;
    copy.create(copy_name, 0, 0);
    const int ok = copy.write(bytes, sizeof bytes);
    copy.close();
    return ok;
}

namespace {

// Text 13 for a wrong magic, text 14 for a newer file's check byte.
int check_fields(const GameFileHeader& h) {
    if (std::memcmp(h.magic, GameFile::magic, 4) != 0) {
        report(txt_error.error_id_13());
        return 0;
    }
    if (h.check != 0) {
        report(txt_new.new_id_14());
        return 0;
    }
    return 1;
}

}  // namespace

int GameFile::read_header(File& f, int packed) {
    uint8_t bytes[GameFileHeader::copy_size] = {};
    if (packed) {
        const std::string copy_name = get_sah_name();
        if (is_readable(copy_name.c_str())) {
            File copy;
            copy.open(copy_name.c_str(), 0, 0);
            if (copy.size() < GameFileHeader::copy_size || !copy.read(bytes, sizeof bytes)) return 0;
            GameFileHeader h;
            h.unpack(bytes);
            if (!check_fields(h)) return 0;
            header = h;
            return 1;
        }
        // No copy: the saved game is expanded in memory and read itself;
        // the file stays as it is.
        std::vector<uint8_t> plain;
        unpack(plain);
        f.close();
        f.open_memory(std::move(plain), 1, name);
    }
    for (int i = 0; i < GameFileHeader::field_count; ++i)
        if (!SaveCodec::read_chunk(f, bytes + GameFileHeader::field_at[i],
                                   uint32_t(GameFileHeader::field_width[i]))) {
            // A file that is not even a first chunk of a saved game.
            if (i == 0) report(txt_error.error_id_13());
            return 0;
        }
    GameFileHeader h;
    h.unpack(bytes);
    if (!check_fields(h)) return 0;
    header = h;
    return 1;
}

int GameFile::load_header(File& f) {
    f.close();
    const int packed = is_packed();
    if (is_readable(name)) {
        f.open(name, 0, 1);
        if (read_header(f, packed)) return 1;
    }
    report(txt_error.error_id_9());
    return 0;
}

int GameFile::check_header() {
    File f;
    return load_header(f);
}

int GameFile::write_body_part1(File& f) {
    for (int i = 0; i < save_sections::part1_count; ++i)
        if (!SaveCodec::write_marker(f) || !save_sections::part1[i].save(f)) return 0;
    return 1;
}

int GameFile::write_body_part2(File& f) {
    for (int i = 0; i < save_sections::part2_count; ++i)
        if (!SaveCodec::write_marker(f) || !save_sections::part2[i].save(f)) return 0;
    return SaveCodec::write_marker(f);
}

int GameFile::read_body_part1(File& f) {
    keep_seeds();
    for (int i = 0; i < save_sections::part1_count; ++i) {
        progress.step("Load Game");
        if (!SaveCodec::read_marker(f) || !save_sections::part1[i].load(f)) return 0;
        if (save_sections::part1[i].load == save_sections::load_sys) keep_seeds();
    }
    return 1;
}

int GameFile::read_body_part2(File& f) {
    for (int i = 0; i < save_sections::part2_count; ++i) {
        progress.step("Load Game");
        if (!SaveCodec::read_marker(f) || !save_sections::part2[i].load(f)) return 0;
    }
    progress.step("Load Game");
    return SaveCodec::read_marker(f);
}

int GameFile::write_body(File& f) {
    return write_body_part1(f) && write_body_part2(f) ? 1 : 0;
}

int GameFile::read_body(File& f) {
    if (!read_body_part1(f) || !read_body_part2(f)) return 0;
    // Later sections draw random numbers (walkers restarting their pose);
    // the streams go on as they were saved.
    misc.set_seed(loaded_seeds[0]);
    misc2.set_seed(loaded_seeds[1]);
    return 1;
}

int GameFile::load(int easier_goals) {
    // The message after a failed load names this load's failure.
    game_file_array.set_error("");
    File f;
    if (!is_readable(name)) {
        report(txt_error.error_id_9());
        return 0;
    }
    // Read once, expanded and parsed in memory: the chunk readers make no
    // system calls, and reading never changes the file.
    std::vector<uint8_t> bytes;
    unpack(bytes);
    // The saved clock goes back before the body, whose stamps take it.
    const RunState running = RunState::capture();
    RunState saved;
    const bool resumed = put_back_run_state && RunState::read_tail(bytes, saved);
    if (resumed) saved.put_back_clock();
    f.open_memory(std::move(bytes), 1, name);
    const bool read = read_header(f, 0) && read_body(f);
    // The block counts only right after the body; else, and after a failed
    // read, the clock goes back to the running program's.
    const bool block_after_body = read && SaveCodec::bytes_left(f) == RunState::block_bytes;
    if (resumed && !block_after_body) running.put_back_clock();
    if (!read) {
        report(txt_error.error_id_9());
        return 0;
    }
    if (resumed && block_after_body) saved.put_back();
    f.close();

    const char* ext = extension_of(name);
    if (std::strcmp(name, autosave_file) == 0)
        copy_text(autosave_name, sizeof autosave_name, autosave_file);
    else if (ext && strcasecmp(ext, "AUT") == 0)
        copy_text(autosave_name, sizeof autosave_name, name);
    else
        copy_text(autosave_name, sizeof autosave_name, with_extension(".AUT").c_str());

    sys.set_view_mode(header.view_mode, false);
    sys.prev_view_mode = int8_t(header.prev_view_mode);

    if (is_autosave()) {
        // An automatic save continues with, or retries, the next scenario.
        ++game.scenario;
        if (game.scenario >= 1 && game.scenario <= scenario_res.get_count()) {
            game.difficulty = int16_t(easier_goals);
            game.setup_scenario();
        }
    }
    return 1;
}

void GameFile::copy_autosave() {
    if (std::strcmp(name, autosave_file) == 0) {
        copy_text(autosave_name, sizeof autosave_name, autosave_file);
        return;
    }
    const std::string target = with_extension(".AUT");
    if (!autosave_name[0] || !is_readable(autosave_name)) return;
    if (strcasecmp(autosave_name, target.c_str()) != 0) {
        const std::vector<uint8_t> bytes = File::read_whole(autosave_name);
        if (bytes.empty() || !write_whole_file(target.c_str(), bytes)) return;
    }
    copy_text(autosave_name, sizeof autosave_name, target.c_str());
    if (game_file_array.find(autosave_name)) return;
    File a;
    a.open(autosave_name, 0, 1);
    const int n = game_file_array.add_file(&a);
    if (n < 0) game_file_array.remove(-n);
    a.close();
}

int GameFile::save(const char* description) {
    game_file_array.set_error("");
    fill_header(description);
    // Everything is written under temporary names and renamed over the old
    // files only once the whole save is complete.
    const std::string temp = std::string(name) + ".NEW";
    const std::string copy_name = get_sah_name();
    const std::string copy_temp = copy_name + ".NEW";
    auto fail = [&] {
        remove_file(temp);
        remove_file(copy_temp);
        report(txt_error.error_id_10());
        return 0;
    };
    if (!can_create(temp.c_str())) return fail();
    // Built in memory and written at once.
    File f;
    f.create_memory(1, temp.c_str());
    if (!write_header(f, copy_temp.c_str()) || !write_body(f) || !RunState::capture().write_block(f))
        return fail();
    const std::vector<uint8_t> bytes = f.take_memory();
    if (!write_whole(temp, bytes.data(), bytes.size())) return fail();
    if (!pack_file(temp.c_str(), name)) {
        // Packing is never a reason for a failed save: the file lies unpacked.
        if (!rename_over(temp, name)) return fail();
    }
    remove_file(temp);
    if (!rename_over(copy_temp, copy_name)) {
        // The saved game is new: an old copy would name another header.
        remove_file(copy_name);
        remove_file(copy_temp);
    }
    copy_autosave();
    return 1;
}

int GameFile::save_screenshot(View3D* view) {
    constexpr int size = 128, rows = 96;
    gfx::Device* device = device_manager.get_device();
    if (!view || !device || !target_buf.is_initialized()) return 0;
    // Both surfaces in the back buffer's own format, which copying needs.
    gfx::SurfaceDesc desc;
    if (gfx::failed(target_buf.get_surface()->get_desc(&desc))) return 0;
    VgaBuf keep, picture;
    for (VgaBuf* b : {&keep, &picture}) {
        gfx::Surface* s = nullptr;
        if (gfx::failed(device->create_image_surface(size, size, desc.format, &s))) return 0;
        b->attach_surface(s);
        s->release();
    }
    const gfx::Rect rect{0, 0, size, rows};
    const gfx::Point corner{0, 0};
    if (gfx::failed(device->copy_rects(target_buf.get_surface(), &rect, 1, keep.get_surface(), &corner)))
        return 0;

    // The view renders into the top-left corner of the back buffer.
    VgaBuf* const target = view->target_buffer;
    VgaBuf* const depth = view->depth_buffer;
    const int x1 = view->x1, y1 = view->y1, x2 = view->x2, y2 = view->y2;
    const int clear_target = view->clear_target, clear_depth = view->clear_depth;
    const Color clear_colour = view->clear_colour;
    view->set_clear(1, 1, clear_colour);
    view->set_viewport(&target_buf, &depth_buf, 0, 0, size - 1, rows - 1);
    const bool rendered = view->can_render();
    if (rendered) {
        view->update_render_order();
        view->render();
    }
    view->set_clear(clear_target, clear_depth, clear_colour);
    view->set_viewport(target, depth, x1, y1, x2, y2);
    if (!rendered) return 0;

    // The picture, then the back buffer as it was.
    const bool copied =
        !gfx::failed(
            device->copy_rects(target_buf.get_surface(), &rect, 1, picture.get_surface(), &corner)) &&
        !gfx::failed(device->copy_rects(keep.get_surface(), &rect, 1, target_buf.get_surface(), &corner));
    if (!copied) return 0;
    picture.lock();
    if (picture.is_locked()) {
        picture.fill_rect(0, rows, size - 1, size - 1, 0);
        picture.unlock();
    }
    const std::string bmp = get_bmp_name(), temp = bmp + ".NEW";
    if (!can_create(temp.c_str())) return 0;
    if (picture.write_bmp(temp.c_str()) && rename_over(temp, bmp)) return 1;
    remove_file(temp);
    return 0;
}
