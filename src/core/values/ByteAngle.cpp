#include "core/values/ByteAngle.h"

#include <cmath>
#include <cstdlib>

namespace {

struct Tables {
    float sine[65];
    float tangent[33];

    Tables() {
        const double pi = 3.14159265358979323846;
        for (int i = 0; i < 64; ++i) sine[i] = float(std::sin(i * pi / 128));
        sine[64] = 1.0f;
        for (int i = 0; i < 32; ++i) tangent[i] = float(std::tan(i * pi / 128));
        tangent[32] = 1.0f;
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

// Truncate toward zero, then modulo 256 (so -1 step is 255).
uint8_t wrap(double product) {
    if (!std::isfinite(product)) return 0;
    double t = std::fmod(std::trunc(product), 256.0);
    return uint8_t(int(t) & 255);
}

}  // namespace

void ByteAngle::set_turns(float t) {
    value = wrap(double(t * 256.0f));
}

void ByteAngle::set_radians(double r) {
    value = wrap(r * 40.74366543152521);
}

void ByteAngle::set_degrees(float d) {
    value = wrap(double(d * 0.7111111f));
}

void ByteAngle::set_from_vector(double x, double y) {
    set_radians(std::atan2(y, x));
}

float ByteAngle::to_radians() const {
    return float(value * 0.02454369260617026);
}

float ByteAngle::to_degrees() const {
    return float(value) * 1.40625f;
}

void ByteAngle::set_from_tangent(float t) {
    const float* entry = tables().tangent;
    int low = 0, high = 32;
    while (high - low > 1) {
        int middle = (low + high) / 2;
        if (t > entry[middle])
            low = middle;
        else
            high = middle;
    }
    value = uint8_t(entry[high] - t >= t - entry[low] ? low : high);
}

int ByteAngle::diff(ByteAngle other) const {
    int d = std::abs(int(value) - int(other.value));
    return d <= 128 ? d : 256 - d;
}

float ByteAngle::sin() const {
    const float* table = tables().sine;
    int i = value & 63;
    switch (value & 192) {
        case 0:
            return table[i];
        case 64:
            return table[64 - i];
        case 128:
            return -table[i];
        default:
            return -table[64 - i];
    }
}

float ByteAngle::cos() const {
    const float* table = tables().sine;
    int i = value & 63;
    switch (value & 192) {
        case 0:
            return table[64 - i];
        case 64:
            return -table[i];
        case 128:
            return -table[64 - i];
        default:
            return table[i];
    }
}

int ByteAngle::turn_towards(ByteAngle target, int step) {
    if (diff(target) <= step) {
        value = target.value;
        return 1;
    }
    bool increase = value >= target.value ? value - target.value > 128 : target.value - value <= 128;
    value = uint8_t(increase ? value + step : value - step);
    return 0;
}

int dir8_from_points(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int m = dx > dy ? dx : dy;
    if (x2 == x1) return y2 > y1 ? 4 : 0;
    const bool straight_y = 2 * dx <= m;  // mostly along y
    const bool straight_x = 2 * dy <= m;  // mostly along x
    if (x2 > x1) {
        if (y2 > y1) return straight_y ? 4 : (straight_x ? 2 : 3);
        return straight_y ? 0 : (straight_x ? 2 : 1);
    }
    if (y2 > y1) return straight_y ? 4 : (straight_x ? 6 : 5);
    return straight_y ? 0 : (straight_x ? 6 : 7);
}

int dir16_from_points(int x1, int y1, int x2, int y2) {
    const int dx = x2 - x1, dy = y2 - y1;
    const int ax = std::abs(dx), ay = std::abs(dy);
    if (2 * ay >= 3 * ax) {
        if (dy <= 0) return 5 * dx >= ay ? 8 : (5 * dx <= -ay ? 15 : 0);
        return 5 * dx >= ay ? 11 : (5 * dx <= -ay ? 12 : 4);
    }
    if (2 * ax >= 3 * ay) {
        if (dx <= 0) return 5 * dy >= ax ? 13 : (5 * dy <= -ax ? 14 : 6);
        return 5 * dy >= ax ? 10 : (5 * dy <= -ax ? 9 : 2);
    }
    if (dx > 0) return dy > 0 ? 3 : 1;
    return dy > 0 ? 5 : 7;
}
