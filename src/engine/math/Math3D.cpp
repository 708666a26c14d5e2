#include "engine/math/Math3D.h"

#include <cmath>

void vec3_negate(Vector3* out, const Vector3* v) {
    *out = {-v->x, -v->y, -v->z};
}
void vec3_add(Vector3* out, const Vector3* a, const Vector3* b) {
    *out = {a->x + b->x, a->y + b->y, a->z + b->z};
}
void vec3_subtract(Vector3* out, const Vector3* a, const Vector3* b) {
    *out = {a->x - b->x, a->y - b->y, a->z - b->z};
}
void vec3_scale(Vector3* out, const Vector3* v, float s) {
    *out = {v->x * s, v->y * s, v->z * s};
}
void vec3_scale_sv(Vector3* out, float s, const Vector3* v) {
    vec3_scale(out, v, s);
}
void vec3_add_to(Vector3* v, const Vector3* w) {
    vec3_add(v, v, w);
}
void vec3_subtract_from(Vector3* v, const Vector3* w) {
    vec3_subtract(v, v, w);
}
void vec3_scale_by(Vector3* v, float s) {
    vec3_scale(v, v, s);
}
bool vec3_equal(const Vector3* a, const Vector3* b) {
    return a->x == b->x && a->y == b->y && a->z == b->z;
}
bool vec3_not_equal(const Vector3* a, const Vector3* b) {
    return !vec3_equal(a, b);
}
float vec3_dot(const Vector3* a, const Vector3* b) {
    return a->x * b->x + a->y * b->y + a->z * b->z;
}
float vec3_length_sq(const Vector3* v) {
    return vec3_dot(v, v);
}
float vec3_length(const Vector3* v) {
    return std::sqrt(vec3_length_sq(v));
}

void vec3_cross(Vector3* out, const Vector3* a, const Vector3* b) {
    *out = {a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z, a->x * b->y - a->y * b->x};
}

void vec3_normalize_copy(Vector3* out, const Vector3* v) {
    Vector3 copy = *v;
    vector_normalize(*out, copy);
}

void matrix_identity(Matrix* out) {
    *out = Matrix{};
    for (int i = 0; i < 4; ++i) out->m[i][i] = 1.0f;
}

void matrix_translation(Matrix* out, const Vector3* v) {
    matrix_identity(out);
    out->m[3][0] = v->x;
    out->m[3][1] = v->y;
    out->m[3][2] = v->z;
}

void matrix_rotation_x(Matrix* out, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    matrix_identity(out);
    out->m[1][1] = c;
    out->m[1][2] = s;
    out->m[2][1] = -s;
    out->m[2][2] = c;
}

void matrix_rotation_y(Matrix* out, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    matrix_identity(out);
    out->m[0][0] = c;
    out->m[0][2] = -s;
    out->m[2][0] = s;
    out->m[2][2] = c;
}

void matrix_rotation_z(Matrix* out, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    matrix_identity(out);
    out->m[0][0] = c;
    out->m[0][1] = s;
    out->m[1][0] = -s;
    out->m[1][1] = c;
}

void matrix_rotation_axis(Matrix* out, const Vector3* axis, float angle) {
    Vector3 v;
    vec3_normalize_copy(&v, axis);
    float c = std::cos(angle), s = std::sin(angle), t = 1.0f - c;
    matrix_identity(out);
    out->m[0][0] = t * v.x * v.x + c;
    out->m[1][0] = t * v.x * v.y - s * v.z;
    out->m[2][0] = t * v.x * v.z + s * v.y;
    out->m[0][1] = t * v.y * v.x + s * v.z;
    out->m[1][1] = t * v.y * v.y + c;
    out->m[2][1] = t * v.y * v.z - s * v.x;
    out->m[0][2] = t * v.z * v.x - s * v.y;
    out->m[1][2] = t * v.z * v.y + s * v.x;
    out->m[2][2] = t * v.z * v.z + c;
}

void matrix_orientation(Matrix* out, float heading, float pitch, float roll, float distance) {
    Matrix m{};
    m.m[0][1] = -1.0f;
    m.m[1][2] = -1.0f;
    m.m[2][0] = 1.0f;
    m.m[3][3] = 1.0f;
    Matrix r;
    matrix_rotation_z(&r, heading);
    matrix_multiply(m, r);
    Vector3 axis;
    matrix_get_x_axis(&axis, &m);
    matrix_rotation_axis(&r, &axis, -pitch);
    matrix_multiply(m, r);
    if (roll != 0.0f) {
        matrix_get_z_axis(&axis, &m);
        matrix_rotation_axis(&r, &axis, roll);
        matrix_multiply(m, r);
    }
    if (distance != 0.0f) {
        Vector3 back;
        matrix_get_z_axis(&axis, &m);
        vec3_scale(&back, &axis, -distance);
        matrix_multiply_translation(m, back);
    }
    *out = m;
}

const Matrix* matrix_rotation_z_angle(uint8_t angle) {
    static Matrix stored[8];
    static bool made = false;
    static Matrix shared;
    if (!made) {
        const float h = 0.70710677f;
        const float cs[8][2] = {{1, 0}, {h, h}, {0, 1}, {-h, h}, {-1, 0}, {-h, -h}, {0, -1}, {h, -h}};
        for (int i = 0; i < 8; ++i) {
            matrix_identity(&stored[i]);
            stored[i].m[0][0] = cs[i][0];
            stored[i].m[0][1] = cs[i][1];
            stored[i].m[1][0] = -cs[i][1];
            stored[i].m[1][1] = cs[i][0];
        }
        made = true;
    }
    long degrees = std::lround(double(angle) * 1.40625);
    if (degrees % 45 == 0 && degrees < 360) return &stored[degrees / 45];
    matrix_identity(&shared);
    matrix_rotation_z(&shared, float(angle) * 3.14159265358979f / 128.0f);
    return &shared;
}

void matrix_flip_y(Matrix* out, const Matrix* m) {
    *out = *m;
    for (int j = 0; j < 4; ++j) out->m[1][j] = -m->m[1][j];
}

void matrix_get_x_axis(Vector3* out, const Matrix* m) {
    *out = {m->m[0][0], m->m[0][1], m->m[0][2]};
}
void matrix_get_y_axis(Vector3* out, const Matrix* m) {
    *out = {m->m[1][0], m->m[1][1], m->m[1][2]};
}
void matrix_get_z_axis(Vector3* out, const Matrix* m) {
    *out = {m->m[2][0], m->m[2][1], m->m[2][2]};
}
void matrix_get_translation(Vector3* out, const Matrix* m) {
    *out = {m->m[3][0], m->m[3][1], m->m[3][2]};
}

void matrix_copy_rotation(Matrix* dst, const Matrix* src) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) dst->m[i][j] = src->m[i][j];
}

void matrix_copy(Matrix* dst, const Matrix* src) {
    *dst = *src;
}

void matrix_to_axis_angle(const Matrix* m, Vector3* axis, float* angle) {
    Quaternion q;
    quaternion_from_matrix(&q, m);
    *axis = {q.x, q.y, q.z};
    *angle = 2.0f * std::acos(q.w);
}

void matrix_perspective_fov_lh(Matrix* out, float fovy, float aspect, float zn, float zf) {
    float ys = 1.0f / std::tan(fovy / 2.0f);
    *out = Matrix{};
    out->m[0][0] = ys / aspect;
    out->m[1][1] = ys;
    out->m[2][2] = zf / (zf - zn);
    out->m[2][3] = 1.0f;
    out->m[3][2] = -zn * zf / (zf - zn);
}

void matrix_ortho_lh(Matrix* out, float w, float h, float zn, float zf) {
    matrix_identity(out);
    out->m[0][0] = 2.0f / w;
    out->m[1][1] = 2.0f / h;
    out->m[2][2] = 1.0f / (zf - zn);
    out->m[3][2] = zn / (zn - zf);
}

void quaternion_from_matrix(Quaternion* out, const Matrix* mm) {
    const float(*m)[4] = mm->m;
    float trace = m[0][0] + m[1][1] + m[2][2] + 1.0f;
    if (trace > 1.0f) {
        float s = 2.0f * std::sqrt(trace);
        *out = {(m[1][2] - m[2][1]) / s, (m[2][0] - m[0][2]) / s, (m[0][1] - m[1][0]) / s, 0.25f * s};
        return;
    }
    int big = 0;
    if (m[1][1] > m[0][0]) big = 1;
    if (m[2][2] > m[big][big]) big = 2;
    if (big == 0) {
        float s = 2.0f * std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]);
        *out = {0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[1][2] - m[2][1]) / s};
    } else if (big == 1) {
        float s = 2.0f * std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]);
        *out = {(m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s, (m[2][0] - m[0][2]) / s};
    } else {
        float s = 2.0f * std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]);
        *out = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s, (m[0][1] - m[1][0]) / s};
    }
}

void matrix_from_quaternion(Matrix* out, const Quaternion* q) {
    float x = q->x, y = q->y, z = q->z, w = q->w;
    matrix_identity(out);
    out->m[0][0] = 1.0f - 2.0f * (y * y + z * z);
    out->m[0][1] = 2.0f * (x * y + z * w);
    out->m[0][2] = 2.0f * (x * z - y * w);
    out->m[1][0] = 2.0f * (x * y - z * w);
    out->m[1][1] = 1.0f - 2.0f * (x * x + z * z);
    out->m[1][2] = 2.0f * (y * z + x * w);
    out->m[2][0] = 2.0f * (x * z + y * w);
    out->m[2][1] = 2.0f * (y * z - x * w);
    out->m[2][2] = 1.0f - 2.0f * (x * x + y * y);
}

void quaternion_slerp(Quaternion* out, const Quaternion* a, const Quaternion* b, float t) {
    float dot = a->x * b->x + a->y * b->y + a->z * b->z + a->w * b->w;
    float ka = 1.0f - t, kb = t;
    // The shorter way round: a negative dot turns b over.
    if (dot < 0.0f) {
        kb = -t;
        dot = -dot;
    }
    if (1.0f - dot > 0.001f) {
        float theta = std::acos(dot), s = std::sin(theta);
        ka = std::sin(theta * ka) / s;
        kb = std::sin(theta * kb) / s;
    }
    *out = {ka * a->x + kb * b->x, ka * a->y + kb * b->y, ka * a->z + kb * b->z, ka * a->w + kb * b->w};
}

void plane_from_point_normal(PlaneEq* out, const Vector3* point, const Vector3* normal) {
    *out = {normal->x, normal->y, normal->z, -vec3_dot(point, normal)};
}

void plane_normalize(PlaneEq* out, const PlaneEq* p) {
    float n = std::sqrt(p->a * p->a + p->b * p->b + p->c * p->c);
    if (n == 0.0f) {
        *out = {0, 0, 0, 0};
        return;
    }
    *out = {p->a / n, p->b / n, p->c / n, p->d / n};
}

void plane_from_points(PlaneEq* out, const Vector3* a, const Vector3* b, const Vector3* c) {
    Vector3 e1, e2, n, nn;
    vec3_subtract(&e1, b, a);
    vec3_subtract(&e2, c, a);
    vec3_cross(&n, &e1, &e2);
    vec3_normalize_copy(&nn, &n);
    PlaneEq p;
    plane_from_point_normal(&p, a, &nn);
    plane_normalize(out, &p);
}

float plane_dot_coord(const PlaneEq* p, const Vector3* v) {
    return p->a * v->x + p->b * v->y + p->c * v->z + p->d;
}

void matrix_reflect(Matrix* out, const PlaneEq* plane) {
    PlaneEq p;
    plane_normalize(&p, plane);
    const float n[4] = {p.a, p.b, p.c, p.d};
    matrix_identity(out);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) out->m[row][col] -= 2 * n[row] * n[col];
}
