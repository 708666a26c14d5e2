#include "firm/Firm.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/memory/DynArray.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "game/world/AiResScr.h"
#include "platform/system/ByteOrder.h"

std::vector<int16_t>& Firm::saved_list(int n) {
    std::vector<int16_t>* const lists[list_count] = {&floor_ids,        &staff_ids,          &room_ids,
                                                     &active_order_ids, &finished_order_ids, &opinion_ids,
                                                     &food_lift_ids,    &message_ids};
    return *lists[n];
}

int Firm::save_to(File& file) {
    if (!Building::save_to(file)) return 0;
    FirmBlock out = record;
    out.set<int32_t>(FirmBlock::script_slot, ai_script ? 1 : 0);
    if (!file.write(out.data(), FirmBlock::size)) return 0;
    for (int n = 0; n < list_count; ++n)
        if (!DynArray::write_ids(file, saved_list(n), list_growth[n])) return 0;
    if (!ai_script) return 1;
    const auto length = uint32_t(std::strlen(ai_script_name) + 1);
    return file.put_long(int32_t(length)) && file.write(ai_script_name, length) ? 1 : 0;
}

int Firm::load_from(File& file) {
    if (!Building::load_from(file)) return 0;
    // Taken only once all of it is read: the clean-up of a refused firm
    // deletes what its block and lists name.
    std::vector<uint8_t> block(FirmBlock::size);
    if (!file.read_strict(block.data(), FirmBlock::size)) return 0;
    std::vector<int16_t> lists[list_count];
    for (int n = 0; n < list_count; ++n)
        if (!DynArray::read_ids(file, lists[n], list_growth[n])) return 0;
    char name[sizeof ai_script_name] = {};
    const bool scripted = le::get_i32(block.data() + FirmBlock::script_slot) != 0;
    if (scripted) {
        if (int64_t{file.size()} - file.tell() < 4) return 0;
        const int32_t length = file.get_long();
        // The name must fit its buffer and be a bare name of SCRIPT\FIRM\.
        if (length < 1 || length > int32_t(sizeof name) || !file.read_strict(name, uint32_t(length)) ||
            name[length - 1] != 0 || std::strpbrk(name, "\\/:") || std::strstr(name, ".."))
            return 0;
        // A script that is gone fails the load rather than the program.
        char path[File::max_name + 1];
        std::snprintf(path, sizeof path, "%s%s.TXT", AiResScr::folder, name);
        if (name[0] && !Misc::file_exists(path)) return 0;
    }
    // The name is cut at its field, as a company's is.
    block[FirmBlock::name + FirmBlock::name_size - 1] = 0;
    record.unpack(block.data());
    record.set<int32_t>(FirmBlock::script_slot, 0);
    for (int n = 0; n < list_count; ++n) saved_list(n) = std::move(lists[n]);
    if (scripted) load_script(name, 0);
    return 1;
}
