// A fresh folder for a test's files, made the current folder while it lives.
#pragma once
#include "platform/system/Path.h"
#include "writers/DataWriters.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        old = std::filesystem::current_path();
        root = std::filesystem::temp_directory_path() /
               ("zm-data-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "RESOURCE");
        std::filesystem::current_path(root);
        plat::forget_path_cache();
    }
    void TearDown() override {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(root);
        plat::forget_path_cache();
    }
    void put(const std::string& name, const writers::Bytes& bytes) {
        writers::save(name, bytes);
        plat::forget_path_cache();
    }
    void put(const std::string& name, const std::string& text) {
        put(name, writers::Bytes(text.begin(), text.end()));
    }
    static writers::Bytes get(const std::string& name) {
        std::ifstream f(name, std::ios::binary);
        return writers::Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    static bool exists(const std::string& name) { return std::filesystem::exists(name); }

    std::filesystem::path old;
    std::filesystem::path root;
};
