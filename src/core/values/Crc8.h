// CRC-8 with generator x^8 + x^6 + x^3 + x + 1 (0x14B), initial value 0, most
// significant bit first, no reflection, no final XOR. Appending the checksum
// to the data gives a checksum of 0. Bitwise, no table.
#pragma once
#include <cstdint>

uint32_t crc8(const void* data, uint32_t length);
