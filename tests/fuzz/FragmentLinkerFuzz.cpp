// Arbitrary bytes as up to four fragment files (split at zero bytes), the
// last part picking a fragment list that is linked on a recording device.
#include <string>
#include <vector>

#include "platform/gfx/FragmentLinker.h"
#include "platform/gfx/RecordingDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && parts.size() < 5)
            parts.emplace_back();
        else
            parts.back() += char(data[i]);
    }
    gfx::FragmentLinker linker;
    size_t files = parts.size() > 1 ? parts.size() - 1 : 1;
    for (size_t i = 0; i < files; ++i) linker.add_fragments(parts[i].data(), parts[i].size());
    std::vector<uint32_t> list;
    if (parts.size() > 1)
        for (char ch : parts.back())
            list.push_back(uint32_t(uint8_t(ch)) % uint32_t(linker.fragment_count() + 2));
    list.push_back(0);
    gfx::PresentParameters pp;
    auto* device = new gfx::RecordingDevice(pp, gfx::standard_caps(), gfx::FMT_X8R8G8B8);
    const uint32_t declaration[] = {gfx::vsd_stream(0), gfx::vsd_reg(0, gfx::VSDT_FLOAT3), gfx::VSD_END};
    uint32_t handle = 0;
    linker.clear_assignments();
    linker.clear_reservations();
    linker.reserve_registers(0, 25);
    if (!gfx::failed(linker.link(device, list.data(), declaration, &handle, 0, 0))) {
        volatile int sink = 0;
        for (uint32_t id = 0; id < 40; ++id)
            for (int e = -1; e < 4; ++e) sink = sink + linker.get_constant_register(id, e);
        linker.delete_shader(device, handle);
    }
    device->release();
    return 0;
}
