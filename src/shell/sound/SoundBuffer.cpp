#include "shell/sound/SoundBuffer.h"

#include <cstdio>

#include "core/data/ResourceIdx.h"
#include "core/data/ResourceLx.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "platform/audio/AudioDevice.h"

bool SoundBuffer::load_memory(const uint8_t* data, uint32_t length) {
    plat::riff::WavInfo info;
    if (!data || !plat::audio::load_wav_image(name, data, length, &info)) return false;
    format = info.channels * info.bits;
    size = int32_t(info.data_size);
    frequency = info.rate;
    loop = info.loop ? 1 : 0;
    loaded = 1;
    file_name[0] = 0;
    return true;
}

bool SoundBuffer::load_file(const char* path) {
    if (!Misc::file_exists(path)) return false;
    File f;
    f.open(path);
    int32_t n = f.size();
    if (n <= 0) return false;
    auto* data = static_cast<uint8_t*>(mem.add(uint32_t(n), "Sound3d", __LINE__));
    bool ok = f.read(data, uint32_t(n)) && load_memory(data, uint32_t(n));
    mem_del(data);
    if (ok) std::snprintf(file_name, sizeof file_name, "%s", path);
    return ok;
}

namespace {

bool load_entry(SoundBuffer* b, ResourceIndexed& archive, const char* entry_name) {
    int n = archive.find(entry_name);
    if (!n) return false;
    const uint8_t* data = archive.read_by_number(n);
    return data && b->load_memory(data, uint32_t(archive.get_size(n)));
}

}  // namespace

bool SoundBuffer::load_from_archive(const char* archive_path, const char* entry_name, int kind) {
    if (kind) {
        ResourceLx archive(archive_path, 0, 0);
        return load_entry(this, archive, entry_name);
    }
    ResourceIdx archive(archive_path, 0, 0);
    return load_entry(this, archive, entry_name);
}
