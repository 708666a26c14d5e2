// The restaurants of the loaded game, one line each of key=value pairs, for
// scripts and tests that read a saved game.
#pragma once
#include <cstdio>

// A value with a space, a quote or a backslash is quoted, the quote and the
// backslash escaped with a backslash.
void print_restaurant_report(std::FILE* out);
