#include "save/GameImage.h"

#include "core/memory/File.h"
#include "game/Game.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "system/Sys.h"

#include <string>

int GameImage::keep() {
    File f;
    f.create_memory(1, "game image");
    kept = GameFile::write_body(f);
    body = f.take_memory();
    return kept;
}

int GameImage::restore() {
    if (!kept) return 0;
    File f;
    f.open_memory(body, 1, "game image");
    return GameFile::read_body(f);
}

int GameImage::load_over_game_in_play(GameFile& file) {
    GameImage image;
    image.keep();
    const int8_t view_mode = sys.view_mode, prev_view_mode = sys.prev_view_mode;
    sys.set_view_mode(view_modes::none, false);
    game.deinit_ingame_data();
    game.init_ingame_data();
    if (file.load(0)) return 1;
    const std::string text = game_file_array.get_error();
    game.deinit_ingame_data();
    game.init_ingame_data();
    image.restore();
    sys.set_view_mode(view_mode, false);
    sys.prev_view_mode = prev_view_mode;
    game_file_array.set_error(text.c_str());
    return 0;
}
