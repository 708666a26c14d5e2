// A test run in a fresh current folder that holds an empty RESOURCE folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/ScratchFolder.h"

class TempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        root = folder->root();
        std::filesystem::create_directories(root / "RESOURCE");
    }
    void TearDown() override { folder.reset(); }

    // Names are relative to the current folder.
    void put(const std::string& name, const test_support::Bytes& bytes) {
        test_support::write_file(name, bytes);
    }
    void put(const std::string& name, const std::string& text) {
        put(name, test_support::Bytes(text.begin(), text.end()));
    }
    static test_support::Bytes get(const std::string& name) { return test_support::read_file(name); }
    static bool exists(const std::string& name) { return std::filesystem::exists(name); }

    std::unique_ptr<test_support::ScratchFolder> folder;
    std::filesystem::path root;
};
