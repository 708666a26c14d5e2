// The sample data set the kit wrote for the tests (ZM_SAMPLE_DATA).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

namespace test_support {

// The folder, or null when ZM_SAMPLE_DATA is not set.
const char* sample_data_folder();

// A test run with the sample data folder as the current folder; skipped
// without one. A subclass's SetUp returns early when IsSkipped().
class SampleDataTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

  private:
    std::filesystem::path previous;
};

}  // namespace test_support
