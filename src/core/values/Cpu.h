// The processor's feature bits and its clock speed.
#pragma once
#include <cstdint>

// EDX of identification function 1 (bit 4: time-stamp counter), 0 when the
// processor cannot be asked.
uint32_t cpu_features();

// The clock in MHz, measured over one second of the millisecond clock on
// the first call and kept; -1 without a time-stamp counter.
int32_t cpu_clock_mhz();

// The measurement itself, for the given feature bits (no caching).
int32_t measure_cpu_clock_mhz(uint32_t features);
