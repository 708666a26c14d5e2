// Device creation, reset hooks, rings and present on the recording device.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"

using namespace gfx;
using namespace test_support;

namespace {

// Runs the body inside a fresh working folder holding the given files.
class WorkingFolder {
  public:
    explicit WorkingFolder(const std::vector<const char*>& files) {
        for (const char* f : files) folder.write_text(f, "x");
    }

  private:
    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
};

}  // namespace

TEST_F(ManagerTest, MarkerFilesChooseVertexProcessing) {
    struct Case {
        std::vector<const char*> files;
        bool hw_tnl;
        int processing;
        uint32_t behaviour;
        uint32_t usage;
    } cases[] = {
        {{}, true, 2, CREATE_HARDWARE_VERTEXPROCESSING, 0x208},
        {{"MIXEDVP.SYS"}, true, 1, CREATE_MIXED_VERTEXPROCESSING, 0x218},
        {{"SOFTVP.SYS"}, true, 0, CREATE_SOFTWARE_VERTEXPROCESSING, 0x218},
        {{"MIXEDVP.SYS", "SOFTVP.SYS"}, true, 0, CREATE_SOFTWARE_VERTEXPROCESSING, 0x218},
        {{"mixedvp.sys"}, false, 0, CREATE_SOFTWARE_VERTEXPROCESSING, 0x218},
        {{}, false, 0, CREATE_SOFTWARE_VERTEXPROCESSING, 0x218},
    };
    for (auto& c : cases) {
        SetUp();
        if (!c.hw_tnl) d3d->caps.dev_caps = 0;
        {
            WorkingFolder folder(c.files);
            start();
        }
        EXPECT_EQ(device_manager.get_vertex_processing(), c.processing) << c.files.size();
        EXPECT_EQ(
            std::count(d3d->log.begin(), d3d->log.end(), "create_device 0 1 " + std::to_string(c.behaviour)),
            1);
        EXPECT_EQ(device_manager.get_buffer_usage(), c.usage);
        TearDown();
    }
}

TEST_F(ManagerTest, CreationSetsThePresentParametersAndClearsEveryBuffer) {
    ASSERT_EQ(device_manager.init(), 1);
    dev = d3d->last_device;
    const PresentParameters& pp = dev->present_parameters();
    EXPECT_EQ(pp.back_buffer_width, 800u);
    EXPECT_EQ(pp.back_buffer_height, 600u);
    EXPECT_EQ(pp.back_buffer_format, FMT_A8R8G8B8);
    EXPECT_EQ(pp.back_buffer_count, 1u);
    EXPECT_EQ(pp.swap_effect, uint32_t(SWAP_DISCARD));
    EXPECT_EQ(pp.enable_auto_depth_stencil, 1);
    EXPECT_EQ(pp.auto_depth_stencil_format, FMT_D24S8);
    EXPECT_EQ(pp.full_screen_refresh_rate, 60u);
    EXPECT_EQ(pp.full_screen_presentation_interval, PRESENT_INTERVAL_ONE);
    EXPECT_EQ(pp.windowed, 0);
    EXPECT_EQ(dev->count("clear 0 1 4278190080 1000 0"), 2u);
    EXPECT_EQ(dev->count("present"), 2u);
    EXPECT_EQ(device_manager.get_state(), 3);
    EXPECT_NE(device_manager.get_back_buffer(), nullptr);
    EXPECT_NE(device_manager.get_depth_surface(), nullptr);
    EXPECT_EQ(device_manager.uses_vertex_shaders(), 0);
    EXPECT_EQ(device_manager.is_dot3_available(), 0);
    // Seven rings of 16384 vertices and one of 32768 indices.
    EXPECT_EQ(dev->count("create_vertex_buffer 458752 520 324 0"), 1u);  // kind 0
    EXPECT_EQ(dev->count("create_vertex_buffer 1179648 520 0 0"), 1u);   // kind 5 has no format
    EXPECT_EQ(dev->count("create_vertex_buffer 327680 584 98 0"), 1u);   // kind 6 adds points
    EXPECT_EQ(dev->count("create_index_buffer 65536 520 101 0"), 1u);
    EXPECT_EQ(dev->count("create_vertex_buffer"), 7u);
}

TEST_F(ManagerTest, DisplayRecordFollowsTheMode) {
    static std::vector<int> records;
    records.clear();
    device_manager.set_display_mode_setter([](int r) { records.push_back(r); });
    device_manager.set_mode_dialog([](uint32_t* a, uint32_t* m) {
        *a = 0;
        *m = 5;  // 1024 x 768, 32 bits
        return 1;
    });
    start();
    EXPECT_EQ(records, (std::vector<int>{1, 2}));
}

TEST_F(ManagerTest, DialogCancelFailsWithoutMessage) {
    device_manager.set_mode_dialog([](uint32_t*, uint32_t*) { return 0; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(device_manager.init(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(device_manager.get_state(), 2);
    EXPECT_FALSE(device_manager.is_initialized());
}

TEST_F(ManagerTest, CreateFailureShowsTheErrorText) {
    d3d->create_result = ERR_OUT_OF_VIDEO_MEMORY;
    testing::internal::CaptureStderr();
    EXPECT_EQ(device_manager.init(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Create Device fails (D3DERR_OUTOFVIDEOMEMORY)"),
              std::string::npos);
}

namespace {
Result RecordingScript::*failing_query;
}  // namespace

TEST_F(ManagerTest, DeviceQueriesThatFailStopTheStartWithAMessage) {
    struct Case {
        Result RecordingScript::*field;
        const char* message;
    } cases[] = {{&RecordingScript::caps_result, "Cannot retrieve device caps"},
                 {&RecordingScript::back_buffer_result, "Cannot create surface"},
                 {&RecordingScript::depth_result, "Cannot create z buffer"}};
    for (const Case& c : cases) {
        SetUp();
        failing_query = c.field;
        d3d->on_create = [](RecordingDevice* d) { d->script.*failing_query = ERR_INVALID_CALL; };
        testing::internal::CaptureStderr();
        EXPECT_EQ(device_manager.init(), 0) << c.message;
        std::string text = testing::internal::GetCapturedStderr();
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        TearDown();
    }
}

TEST_F(ManagerTest, BackBufferFormatCandidatesInOrder) {
    struct Case {
        Format display;
        std::set<Format> accepted;
        Format chosen;
        std::vector<Format> tried;
    } cases[] = {
        {FMT_R5G6B5,
         {FMT_A8R8G8B8},
         FMT_A8R8G8B8,
         {FMT_R5G6B5, FMT_X1R5G5B5, FMT_A1R5G5B5, FMT_A4R4G4B4, FMT_A8R8G8B8}},
        {FMT_X1R5G5B5, {FMT_R5G6B5, FMT_X1R5G5B5}, FMT_X1R5G5B5, {FMT_X1R5G5B5}},
        {FMT_A1R5G5B5, {FMT_R5G6B5}, FMT_R5G6B5, {FMT_X1R5G5B5, FMT_A1R5G5B5, FMT_R5G6B5}},
        {FMT_R8G8B8,
         {FMT_X8R8G8B8},
         FMT_X8R8G8B8,
         {FMT_R8G8B8, FMT_R5G6B5, FMT_X1R5G5B5, FMT_A1R5G5B5, FMT_A4R4G4B4, FMT_A8R8G8B8, FMT_X8R8G8B8}},
        {FMT_X8R8G8B8, {FMT_R5G6B5}, FMT_R5G6B5, {FMT_A8R8G8B8, FMT_X8R8G8B8, FMT_R8G8B8, FMT_R5G6B5}},
        {FMT_P8, {FMT_P8}, FMT_P8, {FMT_P8}},
        {FMT_X8R8G8B8,
         {},
         FMT_UNKNOWN,
         {FMT_A8R8G8B8, FMT_X8R8G8B8, FMT_R8G8B8, FMT_R5G6B5, FMT_X1R5G5B5, FMT_A1R5G5B5, FMT_A4R4G4B4}},
    };
    start();
    for (auto& c : cases) {
        d3d->render_targets = c.accepted;
        d3d->log.clear();
        EXPECT_EQ(device_manager.choose_back_buffer_format(0, c.display, 0), c.chosen) << c.display;
        std::vector<Format> tried;
        for (auto& l : d3d->log)
            if (l.rfind("check_device_format 1 ", 0) == 0) tried.push_back(Format(std::stoul(l.substr(22))));
        EXPECT_EQ(tried, c.tried) << c.display;
    }
    // A palette display gets a format, but not one of 16 or 32 bits.
    d3d->render_targets = {FMT_P8};
    EXPECT_FALSE(device_manager.has_back_buffer_format(0, FMT_P8));
    d3d->render_targets = {FMT_R5G6B5};
    EXPECT_TRUE(device_manager.has_back_buffer_format(0, FMT_R5G6B5));
}

TEST_F(ManagerTest, DepthFormatsInFixedOrder) {
    start();
    d3d->depth_formats = {FMT_D16, FMT_D15S1};
    d3d->log.clear();
    EXPECT_EQ(device_manager.choose_depth_format(0, FMT_R5G6B5, FMT_R5G6B5), FMT_D16);
    std::vector<std::string> want = {"check_device_format 2 75", "check_device_format 2 79",
                                     "check_device_format 2 71", "check_device_format 2 77",
                                     "check_device_format 2 80", "check_depth_stencil_match 80"};
    EXPECT_EQ(d3d->log, want);
    d3d->depth_formats = {};
    EXPECT_EQ(device_manager.choose_depth_format(0, FMT_X8R8G8B8, FMT_X8R8G8B8), FMT_UNKNOWN);
}

TEST_F(ManagerTest, DefaultModeIsTheFirst800By600In32Bits) {
    d3d->modes = {{640, 480, 60, FMT_X8R8G8B8},
                  {1024, 768, 60, FMT_X8R8G8B8},
                  {800, 600, 60, FMT_R5G6B5},
                  {800, 600, 75, FMT_X8R8G8B8},
                  {800, 600, 60, FMT_X8R8G8B8}};
    start();
    uint32_t adapter = 9, mode = 9;
    ASSERT_EQ(device_manager.pick_default_mode(&adapter, &mode), 1);
    EXPECT_EQ(mode, 3u);
    d3d->modes = {{640, 480, 60, FMT_X8R8G8B8}, {1024, 768, 60, FMT_R5G6B5}, {800, 600, 60, FMT_R5G6B5}};
    ASSERT_EQ(device_manager.pick_default_mode(&adapter, &mode), 1);
    EXPECT_EQ(mode, 2u);
    d3d->modes = {{640, 480, 60, FMT_X8R8G8B8}};
    EXPECT_EQ(device_manager.pick_default_mode(&adapter, &mode), 0);
}

TEST_F(ManagerTest, TestDeviceMapsCooperativeLevels) {
    EXPECT_EQ(device_manager.test_device(), -1);
    start();
    struct {
        Result level;
        int want;
    } cases[] = {{OK, 0}, {ERR_DEVICE_NOT_RESET, 1}, {ERR_DEVICE_LOST, -1}, {ERR_FAIL, -1}};
    for (auto& c : cases) {
        dev->script.cooperative_level = c.level;
        EXPECT_EQ(device_manager.test_device(), c.want);
    }
}

namespace {
std::vector<std::string> hook_calls;
void record_hook(void* name, int phase, int arg) {
    hook_calls.push_back(std::string(static_cast<const char*>(name)) + std::to_string(phase) +
                         std::to_string(arg) + (device_manager.get_ring(0) ? "r" : "-"));
}
}  // namespace

TEST_F(ManagerTest, ResetHooksRunTailToHeadThenHeadToTail) {
    DeviceResetHook early, a, b, c;
    early.init(record_hook, (void*)"e", 0);
    device_manager.add_reset_hook(&early);  // forgotten by the creation
    start();
    a.init(record_hook, (void*)"a", 1);
    b.init(record_hook, (void*)"b", 2);
    c.init(record_hook, (void*)"c", 3);
    device_manager.add_reset_hook(&a);
    device_manager.add_reset_hook(&b);
    device_manager.add_reset_hook(&b);  // already linked: nothing
    device_manager.add_reset_hook(&c);
    EXPECT_TRUE(b.is_registered());
    hook_calls.clear();

    device_manager.restore_device();  // not lost: nothing
    EXPECT_TRUE(hook_calls.empty());

    dev->script.cooperative_level = ERR_DEVICE_NOT_RESET;
    device_manager.restore_device();
    EXPECT_EQ(hook_calls, (std::vector<std::string>{"c03-", "b02-", "a01-", "a11-", "b12-", "c13-"}));
    EXPECT_NE(device_manager.get_ring(0), nullptr);
    EXPECT_EQ(device_manager.get_frames(), 0u);

    device_manager.remove_reset_hook(&b);
    device_manager.remove_reset_hook(&b);  // no longer linked: nothing
    EXPECT_FALSE(b.is_registered());
    hook_calls.clear();
    dev->script.cooperative_level = ERR_DEVICE_NOT_RESET;
    device_manager.restore_device();
    EXPECT_EQ(hook_calls, (std::vector<std::string>{"c03-", "a01-", "a11-", "c13-"}));
    device_manager.remove_reset_hook(&a);
    device_manager.remove_reset_hook(&c);
}

TEST_F(ManagerTest, FailedResetLeavesNoRingsUntilTheNextSuccess) {
    start();
    DeviceResetHook a;
    a.init(record_hook, (void*)"a", 0);
    device_manager.add_reset_hook(&a);
    hook_calls.clear();
    dev->script.cooperative_level = ERR_DEVICE_NOT_RESET;
    dev->script.reset_result = ERR_DEVICE_LOST;
    device_manager.restore_device();
    EXPECT_EQ(hook_calls, (std::vector<std::string>{"a00-"}));
    for (int k = 0; k < VERTEX_KIND_COUNT; ++k) EXPECT_EQ(device_manager.get_ring(k), nullptr);
    EXPECT_EQ(device_manager.get_back_buffer(), nullptr);
    EXPECT_EQ(device_manager.get_depth_surface(), nullptr);

    dev->script.reset_result = OK;
    device_manager.restore_device();
    EXPECT_EQ(hook_calls, (std::vector<std::string>{"a00-", "a00-", "a10-"}));
    for (int k = 0; k < VERTEX_KIND_COUNT; ++k) EXPECT_NE(device_manager.get_ring(k), nullptr);
    EXPECT_NE(device_manager.get_back_buffer(), nullptr);
    device_manager.remove_reset_hook(&a);
}

TEST_F(ManagerTest, VertexRingsAppendThenRestartWithDiscard) {
    start();
    const uint32_t stride = 36;  // kind 1
    device_manager.lock_vertices(1, 100);
    EXPECT_EQ(device_manager.unlock_vertices(), 0u);
    device_manager.lock_vertices(1, 16000);
    EXPECT_EQ(device_manager.unlock_vertices(), 100u);
    // 284 left: 300 do not fit, so the ring starts over.
    device_manager.lock_vertices(1, 300);
    EXPECT_EQ(device_manager.unlock_vertices(), 0u);
    // Another kind has a ring of its own.
    device_manager.lock_vertices(4, 10);
    EXPECT_EQ(device_manager.unlock_vertices(), 0u);
    EXPECT_EQ(lines_with("vb_lock"),
              (std::vector<std::string>{"vb_lock 0 3600 10240",
                                        "vb_lock " + std::to_string(100 * stride) + " 576000 6144",
                                        "vb_lock 0 10800 10240", "vb_lock 0 240 10240"}));
    // An exact fit still appends.
    dev->clear_log();
    device_manager.lock_vertices(1, 16384 - 300);
    EXPECT_EQ(device_manager.unlock_vertices(), 300u);
    EXPECT_EQ(lines_with("vb_lock"), (std::vector<std::string>{"vb_lock 10800 579024 6144"}));
}

TEST_F(ManagerTest, UnlockSetsStreamIndicesAndKind) {
    start();
    device_manager.lock_vertices(2, 10);
    device_manager.unlock_vertices();
    device_manager.lock_vertices(2, 20);
    EXPECT_EQ(device_manager.unlock_vertices(), 10u);
    EXPECT_EQ(dev->stream_now(), device_manager.get_ring(2));
    EXPECT_EQ(dev->stream_stride_now(), 60u);
    EXPECT_EQ(dev->base_vertex_now(), 10u);
    uint16_t idx[6] = {0, 1, 2, 2, 1, 3};
    device_manager.write_indices(idx, 6, 0);
    EXPECT_EQ(device_manager.write_indices(idx, 6, 4), 6u);
    EXPECT_EQ(dev->base_vertex_now(), 10u);
    dev->clear_log();
    device_manager.draw_primitive(5, 2, 4);
    device_manager.draw_indexed_primitive(4, 0, 2);
    device_manager.draw_indexed_primitive(99, 3, 1);  // unknown codes draw triangle lists
    EXPECT_EQ(dev->log,
              (std::vector<std::string>{"draw_primitive 5 12 4", "draw_indexed_primitive 4 0 20 6 2",
                                        "draw_indexed_primitive 4 0 20 9 1"}));
    dev->clear_log();
    device_manager.flush_state_cache();
    EXPECT_EQ(dev->count("set_vertex_shader 1106"), 1u);  // kind 2's format 0x452
}

TEST_F(ManagerTest, IndexRingWrapsAt32768) {
    start();
    device_manager.lock_indices(32000);
    EXPECT_EQ(device_manager.unlock_indices(), 0u);
    device_manager.lock_indices(800);
    EXPECT_EQ(device_manager.unlock_indices(), 0u);
    device_manager.lock_indices(68);
    EXPECT_EQ(device_manager.unlock_indices(), 800u);
    device_manager.lock_indices(32768 - 868);  // exactly full
    EXPECT_EQ(device_manager.unlock_indices(), 868u);
    EXPECT_EQ(lines_with("ib_lock"),
              (std::vector<std::string>{"ib_lock 0 64000 10240", "ib_lock 0 1600 10240",
                                        "ib_lock 1600 136 6144", "ib_lock 1736 63800 6144"}));
}

TEST_F(ManagerTest, LocksLargerThanARingGetABufferOfTheirOwn) {
    start();
    device_manager.lock_vertices(4, 10);
    device_manager.unlock_vertices();
    dev->clear_log();
    device_manager.lock_vertices(4, 16385);
    EXPECT_EQ(device_manager.unlock_vertices(), 0u);
    EXPECT_NE(device_manager.get_locked_buffer(), device_manager.get_ring(4));
    EXPECT_EQ(device_manager.get_locked_buffer()->get_length(), 16385u * 24);
    EXPECT_EQ(dev->stream_now(), device_manager.get_locked_buffer());
    EXPECT_EQ(device_manager.get_fill(4), 10u);  // the ring is left as it was
    device_manager.lock_indices(40000);
    EXPECT_EQ(device_manager.unlock_indices(), 0u);
    EXPECT_EQ(dev->indices_now()->get_length(), 80000u);
    EXPECT_EQ(device_manager.get_index_fill(), 0u);
}

TEST_F(ManagerTest, FailedLockIsFatal) {
    start();
    dev->script.lock_result = ERR_INVALID_CALL;
    EXPECT_EXIT(device_manager.lock_vertices(0, 4), ::testing::ExitedWithCode(254),
                "Cannot lock vertex buffer \\(D3DERR_INVALIDCALL\\)");
    EXPECT_EXIT(device_manager.lock_indices(4), ::testing::ExitedWithCode(254),
                "Cannot lock index buffer \\(D3DERR_INVALIDCALL\\)");
}

TEST_F(ManagerTest, PresentCountsFramesAndFlipsRestoreTheOrder) {
    device_manager.flip_to_first();  // no device: nothing
    start();
    EXPECT_EQ(device_manager.get_back_buffer_count(), 2u);
    device_manager.flip_to_first();
    device_manager.flip_all();
    EXPECT_EQ(dev->count("present"), 0u);  // frames counter 0
    device_manager.present();
    EXPECT_EQ(device_manager.get_frames(), 1u);
    dev->clear_log();
    device_manager.flip_to_first();
    EXPECT_EQ(dev->count("present"), 1u);
    device_manager.flip_all();
    EXPECT_EQ(dev->count("present"), 2u);
    EXPECT_EQ(device_manager.get_frames(), 1u);
    device_manager.present();
    EXPECT_EQ(device_manager.get_frames(), 0u);
}

TEST_F(ManagerTest, LightSlotsReuseDisabledIndices) {
    start();
    EXPECT_EQ(device_manager.alloc_light_slot(), 0);
    dev->light_enable(0, 1);
    EXPECT_EQ(device_manager.alloc_light_slot(), 1);
    EXPECT_EQ(device_manager.alloc_light_slot(), 1);  // never enabled: free again
    dev->light_enable(1, 1);
    dev->light_enable(0, 0);
    EXPECT_EQ(device_manager.alloc_light_slot(), 0);
    EXPECT_EQ(device_manager.get_light_slots_in_use(), 2);
}

TEST(DeviceManagerText, ErrorTextNamesKnownCodesElseHex) {
    EXPECT_STREQ(DeviceManager::error_text(ERR_DEVICE_LOST), "D3DERR_DEVICELOST");
    EXPECT_STREQ(DeviceManager::error_text(0x8876ABCD), "8876abcd");
}

TEST_F(ManagerTest, RenderLogWritesLastFrame) {
    start();
    device_manager.begin_frame_stats();
    device_manager.log_set_texture("wall");
    device_manager.log_set_texture(nullptr);
    device_manager.log_set_texture("");
    device_manager.log_draw_primitive(12);
    device_manager.end_frame_stats();
    std::string path = testing::TempDir() + "zm_render_log.txt";
    device_manager.write_render_log(path.c_str());
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text,
              "SetTexture :wall\r\nSetTexture :NULL\r\nSetTexture :(unnamed)\r\nDrawPrimitive :12\r\n\r\n");
    std::remove(path.c_str());
}
