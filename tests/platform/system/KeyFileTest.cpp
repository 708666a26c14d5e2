#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/system/KeyFile.h"
#include "support/TempFolder.h"

namespace {

constexpr const char* section = "Software\\Brovant Software\\Zelmora";

class KeyFileTest : public TempFolder {
  protected:
    // The value of `name` in a key file holding `text`; "<none>" when absent.
    std::string value_in(const std::string& text, const char* name) {
        put("registry.ini", text);
        char out[256];
        std::memset(out, 'x', sizeof out);
        if (!plat::read_key_value("registry.ini", section, name, out)) {
            EXPECT_EQ(out[0], 0);
            return "<none>";
        }
        return out;
    }
};

TEST_F(KeyFileTest, ValuesOfTheNamedSectionOnly) {
    const std::string good = "[Software\\Brovant Software\\Zelmora]\nVersion=1.00\nPath=/games/zm\n";
    struct Case {
        std::string text;
        const char* name;
        std::string value;
    } cases[] = {
        {good, "Version", "1.00"},
        {good, "Path", "/games/zm"},
        {good, "Other", "<none>"},
        {"; installed\r\n[Software\\Brovant Software\\Zelmora]\r\n  Path = /a b/c \r\n", "Path", "/a b/c"},
        {"[Other]\nVersion=1.00\n[Software\\Brovant Software\\Zelmora]\nPath=/p\n", "Version", "<none>"},
        {"[Software\\Brovant Software\\Zelmora]\n[Other]\nVersion=1.00\n", "Version", "<none>"},
        {"[Software\\Brovant Software\\Zelmora\nVersion=1.00\n", "Version", "<none>"},
        {"Version=1.00\n", "Version", "<none>"},
        {"[Software\\Brovant Software\\Zelmora]\nVersion\n", "Version", "<none>"},
        {"[Software\\Brovant Software\\Zelmora]\nPath=" + std::string(255, 'a'), "Path",
         std::string(255, 'a')},
        {"[Software\\Brovant Software\\Zelmora]\nPath=" + std::string(256, 'a'), "Path", "<none>"},
        {"[Software\\Brovant Software\\Zelmora]\nPath=a" + std::string(1, '\0') + "b\n", "Path", "<none>"},
        {"", "Version", "<none>"},
    };
    for (const Case& c : cases) EXPECT_EQ(value_in(c.text, c.name), c.value) << c.text;
}

TEST_F(KeyFileTest, MissingOrOversizedFileHasNoValues) {
    char out[256];
    EXPECT_FALSE(plat::read_key_value("none.ini", section, "Version", out));
    put("big.ini", "[Software\\Brovant Software\\Zelmora]\nVersion=1.00\n" + std::string(70000, '\n'));
    EXPECT_FALSE(plat::read_key_value("big.ini", section, "Version", out));
}

TEST_F(KeyFileTest, ThePathComesFromTheEnvironmentElseBesideTheProgram) {
    const char* old = std::getenv("ZM_REGISTRY");
    std::string kept = old ? old : "";
    ::unsetenv("ZM_REGISTRY");
    EXPECT_EQ(plat::key_file_path("/opt/zm/bin"), "/opt/zm/bin/registry.ini");
    ::setenv("ZM_REGISTRY", "/tmp/keys.ini", 1);
    EXPECT_EQ(plat::key_file_path("/opt/zm/bin"), "/tmp/keys.ini");
    if (old)
        ::setenv("ZM_REGISTRY", kept.c_str(), 1);
    else
        ::unsetenv("ZM_REGISTRY");
}

}  // namespace
