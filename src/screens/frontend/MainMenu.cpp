#include "screens/frontend/MainMenu.h"

#include "core/data/GamePlayRes.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "shell/input/MouseCursor.h"

void MainMenu::start_campaign(int16_t easier_goal_count) {
    mouse_cursor.select_shape(8);
    game.deinit_ingame_data();
    game.init_ingame_data();
    game.ingame_data = 1;
    game.create_groups();
    game.scenario = 1;
    game.difficulty = easier_goal_count;
    game.setup_scenario();
    if (Group* player = group_array.get(1))
        player->set_cash(float(game_play_res.get_int("GROUP", "CASHRPG")));
    game.create_initial_visitors();
    game.create_initial_cars();
    game.post_new_game();
}
