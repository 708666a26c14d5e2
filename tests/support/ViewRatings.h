// Restaurant ratings stocked through their inputs, so that a refresh (the
// company's totals refresh its first restaurant) gives them again: while a
// ViewRatings lives, the rating weights count only the view, and a
// restaurant's view value is its environment and its overall rating.
#pragma once
#include <cstdint>

#include "firm/Firm.h"

namespace test_support {

class ViewRatings {
  public:
    ViewRatings() : saved(Firm::rating_constants) {
        Firm::RatingConstants& c = Firm::rating_constants;
        c = {};
        c.environment = c.view = c.view_attraction = 1;
        c.five_star = -1;
    }
    ~ViewRatings() { Firm::rating_constants = saved; }
    ViewRatings(const ViewRatings&) = delete;
    ViewRatings& operator=(const ViewRatings&) = delete;

    // The rating (0 to 100) in the rating field and this month's history.
    static void rate(Firm& firm, int8_t rating) {
        firm.view_value = rating;
        firm.update_environment_rating();
    }

  private:
    Firm::RatingConstants saved;
};

}  // namespace test_support
