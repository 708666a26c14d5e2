// The contest score board shown after each round: it slides in over the
// hall, lists each team with its earlier rounds, total and rank, then
// reveals the round's points a row every 1500 ms with a sound per row. Its
// Next starts the next round or, after the last, the contest's closing.
#pragma once
#include <cstdint>
#include <vector>

#include "core/values/Color.h"
#include "firm/CookCont.h"
#include "screens/Screen.h"
#include "ui/Button.h"

class CookContDef;
class ImageSet;
class Texture;

class CCScore : public Screen {
  public:
    static constexpr int16_t board_width = 640, board_height = 224;
    static constexpr int16_t rows_top = 40, row_step = 36, rounds_left = 192, round_step = 68,
                             total_left = 532, rank_left = 600, strip_left = 512;
    static constexpr uint32_t slide_ms = 1000, reveal_ms = 1500;
    static constexpr int max_rows = 5;

    using Screen::Screen;

    int init() override;
    int deinit() override;
    // Never reports the event as taken.
    int on_detect(uint8_t taken) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;

    // A second has passed since the board was shown.
    bool is_step_due() const;
    // The round's points and totals fading in row by row.
    void draw_round_scores(uint8_t layer);
    // The contest of the place the place view shows, and its definition.
    CookCont* get_contest() const;
    const CookContDef* get_contest_def() const;

    // The colour index of a row: its place in the final, else the number of
    // rows above its value (equal values share it).
    static int rank_of(const std::vector<CookCont::Entrant>& rows, int row, bool final);
    static int round_rank_of(const std::vector<CookCont::Entrant>& rows, int row, int round, bool final);
    // (255, 255 - 51 i, 0) for index i of 0 to 4, the last one past them.
    static Color rank_colour(int index, uint8_t alpha);
    // The sound of the row that reveal index q reached, once per index:
    // "SWS09" for the round's best points, else "SWS02" or "SWS10" by the
    // coin (1 or 0); null when q is the last index decided or no row.
    const char* take_row_sound(int q, const std::vector<CookCont::Entrant>& rows, int round, int coin);

    bool is_started() const { return started; }
    uint32_t get_show_time() const { return show_time; }
    uint32_t get_step_time() const { return step_time; }
    int16_t get_last_reveal() const { return last_reveal; }
    bool holds_texture() const { return score_texture != nullptr; }
    // The x where the button strip is drawn now.
    float strip_x() const;

    Button next_button;

  private:
    float slide() const;
    void draw_frame(float s, int round_count);
    void draw_rows(uint8_t layer, float s);
    const char* row_name(const CookCont& cc, const CookCont::Entrant& row) const;
    void release_texture();

    Texture* score_texture = nullptr;
    const ImageSet* score_images = nullptr;
    uint32_t show_time = 0;
    uint32_t step_time = 0;
    bool started = false;
    // Neither show nor hide resets it.
    int16_t last_reveal = -1;
};

extern CCScore cook_cont_score_broad;
