#include "core/text/Translation.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

TEST(TranslationTest, HighCharacterMap) {
    struct Case {
        std::string in;
        int length;
        uint8_t apply;
        std::string out;
    };
    const Case cases[] = {
        {"\x82\x41\xB0", 3, 0, "\x82\x41\xB0"},
        {"\x82\x41\xB0", 3, 1, "\xE9\x41\xB0"},
        {"\xD5\xF0\xF2\x9C", 4, 1, "\x27\xB7\x3D\xA3"},
        {std::string("\x81\0\x81", 3), 3, 1, std::string("\xFC\0\x81", 3)},  // a zero byte ends it
        {"\x81\x81", 1, 1, "\xFC\x81"},
    };
    for (const auto& c : cases) {
        std::string b = c.in;
        Translate::map_high_chars(b.data(), c.length, c.apply);
        EXPECT_EQ(b, c.out);
    }
}

using TranslateFileTest = TempFolder;

TEST_F(TranslateFileTest, LooksUpWholeTexts) {
    Translate t;
    t.load();
    EXPECT_FALSE(t.is_loaded());
    EXPECT_STREQ(t.lookup("Cat"), "Cat");

    put("RESOURCE/TRANSLAT.RES",
        std::string("Hello|Bonjour~ greeting\r\nCat|Chat~\r\nCar|Voiture~\nCart|x~\r\n"
                    "\xC9t\xE9|Summer~\r\n\xE9t\xE9|summer~\r\nno bar here~\r\nDog|Chien"));
    t.load();
    ASSERT_TRUE(t.is_loaded());
    EXPECT_EQ(t.get_count(), 6);
    const std::pair<const char*, const char*> cases[] = {
        {"Hello", "Bonjour"},
        {"Cat", "Chat"},
        {"Car", "Voiture"},
        {"Dog", "Chien"},
        {"Cow", "Cow"},
        {"Ca", "Ca"},
        {"", ""},
        // First bytes of 0x80 and above are indexed like any other.
        {"\xC9t\xE9", "Summer"},
        {"\xE9t\xE9", "summer"},
        {"\xE9t", "\xE9t"},
        {"\xFF", "\xFF"},
    };
    for (const auto& [from, to] : cases) EXPECT_STREQ(t.lookup(from), to) << from;
    t.deinit();
    EXPECT_STREQ(t.lookup("Cat"), "Cat");
}
