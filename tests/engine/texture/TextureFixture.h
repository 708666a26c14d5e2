// The recording device in display mode 1 with the texture array up, in a
// scratch folder made current, and the texture settings at their top.
#pragma once
#include "engine/texture/TextureArray.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"

class TextureFixture : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        set_display_mode(1);
        settings.texture_level = 1;
        settings.texture_format_level = 2;
        texture_array.init();
    }
    void TearDown() override {
        texture_array.deinit();
        ManagerTest::TearDown();
    }
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};
