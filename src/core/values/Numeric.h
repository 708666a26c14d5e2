// Small numeric helpers used all over the program. The float ones go through
// double on purpose, so results match the C library's double routines.
#pragma once
#include <cmath>

inline int int_min(int a, int b) {
    return a < b ? a : b;
}
inline int int_max(int a, int b) {
    return a < b ? b : a;
}
inline int int_abs(int a) {
    return a > 0 ? a : -a;
}

inline float float_min(float a, float b) {
    return a < b ? a : b;
}
inline float float_max(float a, float b) {
    return a < b ? b : a;
}
inline float float_abs(float x) {
    return x > 0 ? x : -x;
}

inline float float_sqrt(float x) {
    return float(std::sqrt(double(x)));
}
inline float float_sin(float x) {
    return float(std::sin(double(x)));
}
inline float float_cos(float x) {
    return float(std::cos(double(x)));
}
