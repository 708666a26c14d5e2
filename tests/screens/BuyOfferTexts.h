// The kit's texts that the buy-ingredients panel and the offer dialog show,
// loaded for a test and freed after it.
#pragma once
#include <string>

#include "core/text/TxtRes.h"
#include "support/SampleData.h"

namespace buy_offer_test {

struct Texts {
    Texts() {
        const std::string folder = std::string(test_support::sample_data_folder()) + "/RESOURCE/";
        txt_basic.load((folder + "T_BASIC.TXR").c_str());
        txt_help.load((folder + "T_HELP.TXR").c_str());
        txt_custin.load((folder + "T_CUSTIN.TXR").c_str());
    }
    ~Texts() {
        for (TxtRes* t : {&txt_basic, &txt_help, &txt_custin}) t->deinit();
    }
};

}  // namespace buy_offer_test
