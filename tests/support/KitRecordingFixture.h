// The kit's sample data copied into a scratch folder, entered, and the
// device manager started on the recording back end with the texture cache;
// skipped without sample data. Subclasses call SetUp first and TearDown last.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/texture/TextureArray.h"
#include "support/RecordingManager.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"

namespace test_support {

class KitRecordingTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        const char* sample = sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        dir = std::make_unique<ScratchFolder>(ScratchFolder::entered);
        dir->copy_from(sample);
        start();
        texture_array.init();
    }
    void TearDown() override {
        if (dir) texture_array.deinit();
        ManagerTest::TearDown();
        dir.reset();
    }

    std::unique_ptr<ScratchFolder> dir;
};

}  // namespace test_support
