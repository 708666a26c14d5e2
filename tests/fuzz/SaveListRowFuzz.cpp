// Arbitrary bytes as the header of a saved game in the Load list: as a
// header copy beside a packed file and as a file without one (expanded in
// memory when it is packed), listed and turned into the texts the list's
// info panel shows (kind, game day and time, save date and time).
#include "ScratchFuzz.h"

#include <string>

#include "core/text/DateText.h"
#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "screens/frontend/GameOpti.h"
#include "writers/TxrWriter.h"

namespace {

void open_texts() {
    static bool open = false;
    if (open) return;
    open = true;
    for (const TxtListTable& t : txt_list) {
        const std::string name = t.name;
        if (name != "T_BASIC" && name != "T_GAMEOP") continue;
        const std::string text = make_txr_text(t.name, t.lines, t.count);
        fuzz::put_file("RESOURCE/" + name + ".TXR", reinterpret_cast<const uint8_t*>(text.data()),
                       text.size());
    }
    txt_basic.load("RESOURCE\\T_BASIC.TXR");
    txt_gameop.load("RESOURCE\\T_GAMEOP.TXR");
}

// The row's texts as GameOpti's info panel builds them.
size_t row_texts(const GameFileHeader& h) {
    std::string texts =
        h.scenario != 0 ? txt_gameop.gameop_gmoptiin_40(h.scenario) : txt_gameop.gameop_gmoptiin_41();
    char time[32] = "";
    if (h.has_game_time()) {
        texts += DateText::date_str(h.day, 1, 0);
        GameOpti::format_time_of_day(h.minute, time, sizeof time);
    }
    texts += time;
    const uint64_t local = uint64_t(h.local_high) << 32 | h.local_low;
    char clock[32];
    DateText::time_str(clock, sizeof clock, Date::minutes_from_file_time(local), 0, 1);
    texts += DateText::date_str(Date::from_file_time(h.get_utc()), 0, 0);
    texts += clock;
    texts += h.description;
    texts += h.company;
    return texts.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("savelistrow");
    open_texts();
    try {
        // A first chunk of 4 bytes that are not the magic: a packed file,
        // whose header the list takes from the copy.
        static const uint8_t packed[] = {4, 0, 'L', 'Z', 'W', '!'};
        fuzz::put_file("SAVE/GAME1.SAV", packed, sizeof packed);
        fuzz::put_file("SAVE/GAME1.SAH", data, size);
        fuzz::put_file("SAVE/GAME2.SAV", data, size);
        game_file_array.set_error("");
        game_file_array.scan("SAVE\\", 0);
        // Kept, so that the texts are built.
        static volatile size_t shown = 0;
        for (int n = 1; n <= game_file_array.size(); ++n)
            shown = shown + row_texts(game_file_array.get(n)->header);
        game_file_array.deinit();
    } catch (const FatalReport&) {
    }
    return 0;
}
