// An angle in one unsigned byte, 256 steps to a full turn, so arithmetic
// wraps by itself. Headings of units, cars and views.
#pragma once
#include <cstdint>

class ByteAngle {
  public:
    ByteAngle() = default;  // value left unset
    ByteAngle(uint8_t b) : value(b) {}

    void set(uint8_t b) { value = b; }
    uint8_t get() const { return value; }

    // Products are truncated toward zero, then taken modulo 256.
    void set_turns(float t);
    void set_radians(double r);
    void set_degrees(float d);
    void set_from_vector(double x, double y);
    void set_from_tangent(float t);
    float to_radians() const;
    float to_degrees() const;

    void set_dir8(int d) { value = uint8_t(d * 32); }
    int get_dir8() const { return ((value + 15) & 255) >> 5; }

    ByteAngle operator+(ByteAngle o) const { return ByteAngle(uint8_t(value + o.value)); }
    ByteAngle operator-(ByteAngle o) const { return ByteAngle(uint8_t(value - o.value)); }
    ByteAngle& operator+=(ByteAngle o) {
        value = uint8_t(value + o.value);
        return *this;
    }
    ByteAngle& operator-=(ByteAngle o) {
        value = uint8_t(value - o.value);
        return *this;
    }
    ByteAngle negate() const { return ByteAngle(uint8_t(256 - value)); }

    // Raw byte comparisons, without wrap-around.
    bool operator==(ByteAngle o) const { return value == o.value; }
    bool operator!=(ByteAngle o) const { return value != o.value; }
    bool operator<(ByteAngle o) const { return value < o.value; }
    bool operator>(ByteAngle o) const { return value > o.value; }
    bool operator<=(ByteAngle o) const { return value <= o.value; }
    bool operator>=(ByteAngle o) const { return value >= o.value; }

    int abs() const { return value <= 128 ? value : 256 - value; }
    int diff(ByteAngle other) const;

    float sin() const;
    float cos() const;

    // Moves at most step towards target along the shorter way; 1 when reached.
    int turn_towards(ByteAngle target, int step);

  private:
    uint8_t value;
};

static_assert(sizeof(ByteAngle) == 1);

// Eight-way direction from point 1 to point 2 (0 towards decreasing y, 2
// increasing x, 4 increasing y, 6 decreasing x, odd codes the diagonals).
int dir8_from_points(int x1, int y1, int x2, int y2);
// Sixteen-way: 0 to 7 as above, 8 to 15 the directions between them.
int dir16_from_points(int x1, int y1, int x2, int y2);
