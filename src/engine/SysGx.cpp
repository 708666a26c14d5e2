#include "engine/SysGx.h"

#include "core/Mem.h"
#include "core/SharedBuffer.h"

SysGx::SysGx() {
    shared_buffer = static_cast<uint8_t*>(mem_add(SharedBuffer::size));
    SharedBuffer::set(shared_buffer);
}

SysGx::~SysGx() {
    if (SharedBuffer::get() == shared_buffer) SharedBuffer::set(nullptr);
    mem_del(shared_buffer);
}
