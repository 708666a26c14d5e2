#include "core/data/Flc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A decoder that logs what the player asks and fills frames with a pattern.
class FakeDecoder : public FlcDecoderLink {
  public:
    void* new_file(const char* name) override {
        log.push_back(std::string("new ") + name);
        return fail_open ? nullptr : &handle;
    }
    void* new_mem(const uint8_t*, int32_t) override { return fail_open ? nullptr : &handle; }
    bool get_size(void*, int& w, int& h) override {
        w = 10;
        h = 5;
        return !fail_info;
    }
    bool set_buffers(void*, uint8_t* f, uint8_t* p) override {
        frame = f;
        palette = p;
        return true;
    }
    bool decode(void*) override {
        for (int i = 0; i < 50; ++i) frame[i] = uint8_t(i);
        return true;
    }
    bool rewind(void*) override { return true; }
    void destroy(void*) override { log.push_back("delete"); }
    void set_error_handler(ErrorHandler) override {}

    int handle = 0;
    bool fail_open = false, fail_info = false;
    uint8_t* frame = nullptr;
    uint8_t* palette = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST(FlcTest, OpenClosesFirstAndCloseTwiceIsHarmless) {
    FakeDecoder d;
    Flc::set_decoder(&d);
    {
        Flc flc;
        flc.close();
        ASSERT_EQ(flc.open("A.FLR"), 1);
        ASSERT_EQ(flc.open("B.FLR"), 1);
        EXPECT_EQ(d.log, (std::vector<std::string>{"new A.FLR", "delete", "new B.FLR"}));
        flc.close();
        flc.close();
        EXPECT_EQ(d.log.size(), 4u);
        d.fail_info = true;
        EXPECT_EQ(flc.open("C.FLR"), 0);
        EXPECT_EQ(d.log.back(), "delete");
        EXPECT_FALSE(flc.is_open());
    }
    Flc::set_decoder(nullptr);
    Flc none;
    EXPECT_EQ(none.open("A.FLR"), 0);
}

TEST(FlcTest, CopyRectTakesCornersInEitherOrder) {
    FakeDecoder d;
    Flc::set_decoder(&d);
    Flc flc;
    ASSERT_EQ(flc.open("A.FLR"), 1);
    ASSERT_TRUE(flc.decode_frame());
    std::vector<uint8_t> out(8, 0xEE);
    flc.copy_rect(out.data(), 5, 2, 2, 3);
    EXPECT_EQ(out, (std::vector<uint8_t>{22, 23, 24, 25, 32, 33, 34, 35}));
    std::vector<uint8_t> untouched(8, 0xEE);
    flc.copy_rect(untouched.data(), 0, 0, 10, 0);  // leaves the frame
    EXPECT_EQ(untouched, std::vector<uint8_t>(8, 0xEE));
    flc.close();
    Flc::set_decoder(nullptr);
}
