// Small value types of design space: points, colours, rectangles and 2D affine transforms.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fh::engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
  [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
};

struct Colour {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  // Reads 0xRRGGBB and ignores higher bits; opacity comes only from the second argument. 0xFF8000
  // gives r 1, g about 0.502 and b 0.
  static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
  }
  // Tints channel by channel; opaque white leaves the other colour unchanged.
  friend constexpr Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
  friend constexpr bool operator==(Colour a, Colour b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y is the lower-left corner (y up)
  // All four edges count as inside, so a point on the border of two touching rectangles is in
  // both.
  [[nodiscard]] constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// The part two rectangles share; empty (zero wide or high) when they do not meet.
constexpr Rect Intersect(const Rect& a, const Rect& b) {
  // For {0, 0, 10, 10} and {6, 4, 10, 10} the result is {6, 4, 4, 6}. When they lie apart the
  // difference is negative and is raised to zero.
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Column-major 2x3: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates anticlockwise (y up), then moves. With position (10, 0), 90 degrees
  // and scale (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
  static Affine Compose(Vec2 position, float rotationDegrees, Vec2 scale) {
    const float r = rotationDegrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }
  // The right-hand transform applies first, so a parent's goes on the left and its child's on the
  // right.
  friend Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
  [[nodiscard]] Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  [[nodiscard]] Affine Inverse() const {
    const float det = a * d - b * c;
    // A zero scale on either axis cannot be undone; the identity comes back instead of a division
    // by zero.
    if (det == 0.0f) return {};
    const float id = 1.0f / det;
    // For scale 2 and tx 10, det is 4, the inverse scale 0.5 and the inverse tx -5, so 14 goes
    // back to 2.
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
};

}  // namespace fh::engine
