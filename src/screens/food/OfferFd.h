// The offer-favourite-food dialog: a customer of the shown restaurant, the
// dish it wants and the chef who would cook it as three small 3D pictures,
// the chef chosen through the chef assignment panel, the price in steps and
// OK, which offers the dish; the customer's answer comes in a pop-up, and
// an accepted dish goes on the restaurant's menu.
#pragma once
#include <cstdint>
#include <vector>

#include "screens/ModelPreview.h"
#include "screens/Screen.h"
#include "screens/staff/FaceView.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"

class ImageSet;
class Recipe;
class Texture;
class UnitChef;
class UnitCustomer;

class OfferFd : public Screen {
  public:
    static constexpr int16_t panel_width = 344, panel_height = 272;
    static constexpr int16_t popup_width = 150, popup_height = 170;
    static constexpr float figure_distance = 25.0f;
    static constexpr float dish_pitch = 0.7853982f, dish_distance = 21.0f;
    static constexpr float small_step = 0.2f, large_step = 1.0f;
    // Owner kind of the dish actor.
    static constexpr int dish_owner = 33;
    // The customer's answers to an offer.
    enum Answer {
        accepted = 0,
        impossible = 1,
        enough_chosen = 2,
        has_wanted = 3,
        refuses = 4,
        too_dear = 5
    };

    using Screen::Screen;
    ~OfferFd() override;

    int init() override;
    int deinit() override;
    // The city view offers input through `detect`; the slot takes none.
    int on_detect(uint8_t) override { return 0; }
    int on_draw(uint8_t layer) override;
    void process() override;
    void render_view() override { render_3d_view(); }

    // Opens on the customer screen's customer.
    void show() override;
    void hide() override;
    // 1 when it took the event: presses and releases over the dialog always.
    int detect(uint8_t flag);
    void render_3d_view();

    // The recipe book, the chef assignment or the supplier dialog over it,
    // or a lesson under the in-game menu.
    static bool blocked();
    // OK: the offer sent, its answer shown.
    void press_ok();
    // The price after a left (1) or right (2) click on up or down; a step
    // below 0 keeps the price.
    static float step_price(float price, bool up, int click);
    // The text of an answer; the takes-no-offer text for any other.
    static const char* answer_text(int answer, int gender);
    // 1 when the customer's gender is 1 (and with no customer), else 0.
    int gender_argument() const;

    void init_preview_scenes();
    void build_previews();
    void build_customer_preview();
    void build_dish_preview();
    void build_chef_preview();
    void clear_previews();

    UnitCustomer* customer() const;
    UnitChef* chef() const;
    Recipe* recipe() const;

    const FaceView& get_customer_view() const { return customer_view; }
    const FaceView& get_chef_view() const { return chef_view; }
    const ModelPreview& get_dish_view() const { return dish_view; }

    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    Button ok_button, cancel_button, recipe_button, chef_button, price_up_button, price_down_button;
    PopUpWin popup;
    float price = 0;
    int16_t recipe_id = 0;
    int16_t chef_unit = 0;
    int16_t customer_unit = 0;
    // The chef's carried goods (inventory ids) chosen for the dish.
    std::vector<int16_t> items;

  private:
    int16_t left() const { return x1; }
    int16_t top() const { return y1; }
    void accept_offer();
    void place_price_buttons(int text_width);
    void draw_texts(int text_width);

    FaceView customer_view, chef_view;
    ModelPreview dish_view;
    int32_t dish_actor = 0, plate_actor = 0;
};
