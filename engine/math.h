// Small vector, quaternion and matrix types for transforms, cameras and hit tests.
// Rotations follow the scene convention: Euler angles in degrees, applied Z, then X, then Y.
#pragma once
#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
};

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float length(Vec3 v) { return std::sqrt(dot(v, v)); }
inline Vec3 normalized(Vec3 v) {
    float l = length(v);
    return l > 0 ? v * (1.0f / l) : v;
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    static Quat euler(Vec3 degrees);
    Quat operator*(Quat o) const;
    Vec3 rotate(Vec3 v) const;
    Quat inverse() const { return {-x, -y, -z, w}; }
};

// Column-major 4x4 matrix for affine transforms.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    Vec3 point(Vec3 p) const;
    Vec3 vector(Vec3 v) const;
    // Inverse of an affine matrix; the identity when it is singular.
    Mat4 inverseAffine() const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction; // unit length
};

} // namespace eng
