// The street figures of every populated city, one line each: what
// population control sees (walkers against the hour's share) and where the
// walkers and visitors are.
#pragma once
#include <cstdio>

// Keeps each city's most walkers since the last print and when.
void note_street_peaks();
// Each populated city's line; the peaks start again.
void print_street_figures(std::FILE* out);
