// Mini-games 3 and 4: six tiles in two rows of three clicked in a set order
// before the time runs out; a wrong click starts the order again. Game 3
// shows numbers or letters, game 4 ingredients with a strip giving the order.
#include <cmath>
#include <string>

#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "game/GameInterface.h"
#include "game/tables/GamePlayValue.h"
#include "screens/contest/CCMGame.h"
#include "shell/sound/SoundMan.h"
#include "ui/View2D.h"

namespace {

const Color white = Color().set(255, 255, 255, 255);

// Both games score with the keys of game 3's category.
constexpr const char* points_category = "ORGANIZA";
constexpr int16_t tile_pitch = 81;

}  // namespace

// ---- The common play ----

void CCMGameTiles::init_play() {
    for (int i = 0; i < tile_count; ++i) {
        const int16_t tx = int16_t(x1 + tiles_x() + tile_pitch * (i % 3)),
                      ty = int16_t(y1 + tiles_y() + tile_pitch * (i / 3));
        tiles[i].create_rect(tx, ty, int16_t(tx + tile_size() - 1), int16_t(ty + tile_size() - 1), draw_owned,
                             0, 0, 0, 1, 1);
        tiles[i].set_click_sound("");
    }
}

void CCMGameTiles::deinit_play() {
    for (Button& tile : tiles) tile.deinit();
}

bool CCMGameTiles::is_complete() const {
    return progress() >= tile_count;
}

void CCMGameTiles::click_tile(int i) {
    if (i < 0 || i >= tile_count || tiles[i].is_down() || is_complete()) return;
    if (is_right(i)) {
        tiles[i].set_down();
        advance();
        sound_man.play_sound("SWS07A");
    } else {
        restart();
        for (Button& tile : tiles) tile.set_up();
        sound_man.play_sound("SWS07B");
    }
}

int CCMGameTiles::detect_play() {
    for (int i = 0; i < tile_count; ++i) {
        if (tiles[i].is_down()) continue;
        if (tiles[i].detect(0, 0, -1, 0, 0, 0) > 0) {
            // The toggle went down by itself; the order decides.
            tiles[i].set_up();
            click_tile(i);
            return 1;
        }
    }
    return 0;
}

void CCMGameTiles::check_end() {
    if (state != playing) return;
    const uint32_t played = play_time();
    if (played > time_limit) {
        lose();
        return;
    }
    if (!is_complete()) return;
    sound_man.play_sound("SWS27");
    const int16_t a = int16_t(game_play_value::integer(points_category, "CONSTA")),
                  b = int16_t(game_play_value::integer(points_category, "CONSTB"));
    const double seconds_left = double(time_limit - played) / 1000.0;
    settle(int16_t(a + seconds_left * b), nullptr);
}

void CCMGameTiles::tick_play() {
    check_end();
}

void CCMGameTiles::draw_controls(uint8_t layer) {
    for (Button& tile : tiles) tile.draw(layer);
}

const char* CCMGameTiles::win_text(const char* chef, int points) const {
    return txt_ckcont.ckcont_minigame_3(chef, points);
}

const char* CCMGameTiles::loss_text() const {
    return txt_ckcont.ckcont_minigame_7();
}

// ---- Game 3: numbers or letters ----

CCMGame3::CCMGame3(const char* screen_name)
    : CCMGameTiles(screen_name, Look{370, 320, &cook_cont_minigame3_res, "CCMGame3", "CCMGame3", "ORGANIZA",
                                     2, 34, 200, 270}) {}

void CCMGame3::start_play(const std::string&) {
    next = 1;
    letter_set = int8_t(misc.random_range(1, 2));
    bool used[tile_count + 1] = {};
    for (Button& tile : tiles) {
        int k;
        do k = misc.random_range(1, tile_count);
        while (used[k]);
        used[k] = true;
        tile.set_user_value(k);
        tile.set_up();
    }
}

int CCMGame3::draw_tile(Button& tile, uint8_t layer) {
    if (!(layer & 1)) return 1;
    const std::string number = std::to_string(tile.get_user_value());
    const std::string name = tile.is_down() ? "Grey" : letter_set == 2 ? "Lett_" + number : number;
    view_2d.draw_image(tile.x1, tile.y1, name.c_str(), image_set, white);
    return 1;
}

std::string CCMGame3::help_text() const {
    return join_help({txt_ckcont.ckcont_minigame_19(letter_set), "\n",
                      txt_ckcont.ckcont_minigame_20(letter_set), txt_ckcont.ckcont_minigame_21(letter_set),
                      txt_ckcont.ckcont_minigame_22(), "\n", txt_ckcont.ckcont_minigame_23(letter_set)});
}

// ---- Game 4: ingredients in the strip's order ----

CCMGame4::CCMGame4(const char* screen_name)
    : CCMGameTiles(screen_name, Look{390, 340, &cook_cont_minigame4_res, "CCMGame4", "CCMGame4", "GAME4", 3,
                                     34, 200, 315}) {}

void CCMGame4::start_play(const std::string&) {
    step = 0;
    for (Button& tile : tiles) {
        tile.set_user_value(misc.random_range(1, 14));
        tile.set_up();
    }
    bool used[tile_count + 1] = {};
    for (int16_t& entry : sequence) {
        int k;
        do k = misc.random_range(1, tile_count);
        while (used[k]);
        used[k] = true;
        entry = int16_t(tile_number(k - 1));
    }
}

void CCMGame4::draw_controls(uint8_t layer) {
    for (int i = 0; i < tile_count; ++i) {
        if (layer & 1) {
            const int16_t px = int16_t(x1 + 60 + 60 * (i % 3)), py = int16_t(y1 + 75 + 45 * (i / 3));
            view_2d.draw_image(px, py, "little", image_set, white);
            const std::string small = "ingr" + std::to_string(sequence[i]) + "b";
            view_2d.draw_image(int16_t(px + 5), int16_t(py + 5), small.c_str(), image_set, white);
            if (i == step) {
                // The pointer bobs diagonally by up to 3 pixels.
                const int o = Misc::round(3 * std::sin(double(now()) / 80.0));
                view_2d.draw_image(int16_t(px + 35 - o), int16_t(py + o - 5), "pointer", image_set, white);
            }
        }
        tiles[i].draw(layer);
    }
}

int CCMGame4::draw_tile(Button& tile, uint8_t layer) {
    if (!(layer & 1)) return 1;
    view_2d.draw_image(tile.x1, tile.y1, "big", image_set, white);
    if (!tile.is_down()) {
        const std::string name = "ingr" + std::to_string(tile.get_user_value());
        view_2d.draw_image(int16_t(tile.x1 + 10), int16_t(tile.y1 + 7), name.c_str(), image_set, white);
    }
    return 1;
}

std::string CCMGame4::help_text() const {
    return join_help({txt_ckcont.ckcont_game4_1(), txt_ckcont.ckcont_game4_2(), txt_ckcont.ckcont_game4_3(),
                      txt_ckcont.ckcont_game4_4(), txt_ckcont.ckcont_game4_5(), txt_ckcont.ckcont_game4_6(),
                      "\n", txt_ckcont.ckcont_game4_7()});
}
