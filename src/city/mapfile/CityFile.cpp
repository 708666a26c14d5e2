#include "city/mapfile/CityFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "city/City.h"
#include "city/mapfile/CityFileBuild.h"
#include "city/mapfile/CityMapLayouts.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Path.h"
#include "shell/input/Mouse.h"

using namespace citymap;

namespace {

std::vector<uint8_t> read_all(File& file) {
    const int32_t size = file.size();
    std::vector<uint8_t> bytes(size_t(size > 0 ? size : 0));
    if (!bytes.empty() && !file.read(bytes.data(), uint32_t(bytes.size()))) bytes.clear();
    return bytes;
}

}  // namespace

void CityFile::init_from_file(File& file) {
    read_header(file);
}

void CityFile::read_header(File& file) {
    uint8_t bytes[header_bytes] = {};
    file.seek(0, -1);
    const int32_t size = file.size();
    file.read(bytes, uint32_t(size < header_bytes ? (size > 0 ? size : 0) : header_bytes));
    read_header(bytes, size_t(size < 0 ? 0 : size));
}

int CityFile::read_header(const uint8_t* bytes, size_t size) {
    if (size < 4) {
        kind = version = 0;
        return int(size);
    }
    kind = le::get_i16(bytes);
    version = le::get_i16(bytes + 2);
    if (kind != 1) return 4;
    if (size < size_t(header_bytes)) {
        version = 0;  // a kind-1 header without its size is no map
        return int(size);
    }
    width = le::get_i16(bytes + 4);
    height = le::get_i16(bytes + 6);
    return header_bytes;
}

bool CityFile::check_city_size() {
    std::vector<uint8_t> bytes;
    {
        File file;
        file.open(file_name, 1, 0);
        bytes = read_all(file);
    }
    const int head = read_header(bytes.data(), bytes.size());
    if (width < 1 || width > max_side || height < 1 || height > max_side) {
        err.msg("City map %s has no usable size (%d x %d cells)", file_name, width, height);
        return false;
    }
    const uint64_t grid = uint64_t(width + 1) * uint64_t(height + 1) * 4;
    if (version >= 1 && version <= newest_version && bytes.size() - size_t(head) < grid) {
        err.msg("Damaged city map %s (%s section)", file_name, section_name(terrain));
        return false;
    }
    return true;
}

void CityFile::load(City* city, int32_t flags) {
    std::vector<uint8_t> bytes;
    {
        File file;
        file.open(file_name, 1, 0);
        bytes = read_all(file);
    }
    const int head = read_header(bytes.data(), bytes.size());
    if (version >= 1 && version <= newest_version) {
        if (!city || city->width != width || city->height != height) {
            err.msg("City map %s (%d x %d cells) does not fit the city it is loaded into", file_name, width,
                    height);
        } else {
            load_version(bytes.data() + head, bytes.size() - size_t(head), city, flags);
        }
    }
    mouse.show_cursor();
}

void CityFile::load_version(const uint8_t* bytes, size_t size, City* city, int32_t flags) {
    MapIn in(bytes, size);
    CityMap map;
    map.width = width;
    map.height = height;
    MapBuilder builder(*this, city, flags);
    for (int s = 0; s < section_count; ++s) {
        const int layout = version_layouts[version][s];
        if (!layout) continue;
        const bool whole = read_section(in, s, layout, map);
        builder.apply(s, map, whole);
        if (!whole) {
            err.msg("Damaged city map %s (%s section)", file_name, section_name(s));
            break;
        }
    }
    builder.finish();
}

void CityFile::set_header(const City* city) {
    kind = 1;
    version = newest_version;
    width = city->width;
    height = city->height;
}

std::vector<uint8_t> CityFile::write_map(const CityMap& map) {
    MapOut out;
    write_header(out, newest_version, map.width, map.height);
    for (int s = 0; s < section_count; ++s) write_section(out, s, map);
    return std::move(out.bytes);
}

int CityFile::save(City* city) {
    CityMap map;
    gather(city, map);
    // A count the file cannot hold would leave a map that no load reads.
    if (const OverlongList* list = find_overlong_list(map)) {
        err.msg("Cannot save city map %s: more than %d %s", file_name, list->limit, list->what);
        return 0;
    }
    set_header(city);
    if (!Misc::dir_exists("CITY\\")) {
        ::mkdir(plat::resolve_path("CITY").c_str(), 0755);
        plat::forget_path_cache();
    }
    const std::vector<uint8_t> bytes = write_map(map);
    // Written beside the map and renamed over it only when complete, so that
    // a failed save leaves the old map.
    const std::string temp = std::string(file_name) + ".TMP";
    {
        File file;
        file.create(temp.c_str(), 1, 0);
        file.write(bytes.data(), uint32_t(bytes.size()));
        file.close();
    }
    File::replace(temp.c_str(), file_name);
    return 1;
}
