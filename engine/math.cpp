// Quaternion and matrix arithmetic for transforms, cameras and hit tests.
#include "engine/math.h"

namespace eng {

// Builds rotations from Euler angles, combines them with scale and translation into matrices, and
// inverts those matrices. Element (row, column) sits at m[column * 4 + row]; trs puts the scaled,
// rotated axes in the first three columns and the translation in the fourth. In both quaternion
// and matrix products the right operand applies first, so the order of factors matters.
Quat Quat::euler(Vec3 d) {
    constexpr float k = 3.14159265358979f / 360.0f; // half angle in radians
    auto axis = [](float half, int a) {
        Quat q{0, 0, 0, std::cos(half)};
        float s = std::sin(half);
        (a == 0 ? q.x : a == 1 ? q.y : q.z) = s;
        return q;
    };
    // For d = (0, 90, 0) the half angle is 45 degrees, giving y = w = 0.7071 and x = z = 0.
    return axis(d.y * k, 1) * axis(d.x * k, 0) * axis(d.z * k, 2);
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Computes t = 2(u × v), then v + w * t + u × t, which holds only for a unit quaternion. A 90
// degree turn about Y takes (0, 0, 1) to (1, 0, 0): t is (1.414, 0, 0) and c is (0, 0, -1).
Vec3 Quat::rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x} * 2.0f;
    Vec3 c{u.y * t.z - u.z * t.y, u.z * t.x - u.x * t.z, u.x * t.y - u.y * t.x};
    return v + t * w + c;
}

Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
    Mat4 out;
    Vec3 cx = r.rotate({1, 0, 0}) * s.x, cy = r.rotate({0, 1, 0}) * s.y, cz = r.rotate({0, 0, 1}) * s.z;
    float v[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
    for (int i = 0; i < 16; ++i) out.m[i] = v[i];
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + r] * o.m[c * 4 + k];
            out.m[c * 4 + r] = sum;
        }
    return out;
}

// Takes the bottom row as 0, 0, 0, 1, so there is no divide by w.
Vec3 Mat4::point(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::vector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverseAffine() const {
    // Invert the upper 3x3 by cofactors, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    // Cofactors of the first row: they give the determinant and, once divided by it, the inverse's
    // first column.
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    // For rotation and scale the determinant is the product of the scales, so a uniform scale of
    // 0.00001 already counts as singular.
    if (std::fabs(det) < 1e-12f) return Mat4{};
    const float inv = 1.0f / det;
    Mat4 out;
    float r[9] = {A * inv, -(b * i - c * h) * inv, (b * f - c * e) * inv,
                  B * inv, (a * i - c * g) * inv,  -(a * f - c * d) * inv,
                  C * inv, -(a * h - b * g) * inv, (a * e - b * d) * inv};
    // r is row-major; store column-major
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) out.m[col * 4 + row] = r[row * 3 + col];
    // Needs the inverted 3x3 in place first, as it carries the old translation through it. Scale 2
    // with translation 6 gives -3.
    Vec3 t = out.vector({m[12], m[13], m[14]});
    out.m[12] = -t.x;
    out.m[13] = -t.y;
    out.m[14] = -t.z;
    return out;
}

} // namespace eng
