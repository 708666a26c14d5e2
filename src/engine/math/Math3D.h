// Vectors, row-vector matrices, quaternions and planes of the engine, with
// the results the engine's data was made with.
#pragma once
#include <cstdint>

#include "platform/gfx/Types.h"
#include "vecmath/VecMath.h"

using Vector3 = gfx::Vector3;
using Matrix = gfx::Matrix;

struct Quaternion {
    float x, y, z, w;
};

// a x + b y + c z + d is the signed distance of a point.
struct PlaneEq {
    float a, b, c, d;
};

// Vectors.
void vec3_negate(Vector3* out, const Vector3* v);
void vec3_add(Vector3* out, const Vector3* a, const Vector3* b);
void vec3_subtract(Vector3* out, const Vector3* a, const Vector3* b);
void vec3_scale(Vector3* out, const Vector3* v, float s);
void vec3_scale_sv(Vector3* out, float s, const Vector3* v);
void vec3_add_to(Vector3* v, const Vector3* w);
void vec3_subtract_from(Vector3* v, const Vector3* w);
void vec3_scale_by(Vector3* v, float s);
bool vec3_equal(const Vector3* a, const Vector3* b);
bool vec3_not_equal(const Vector3* a, const Vector3* b);
void vec3_normalize_copy(Vector3* out, const Vector3* v);
float vec3_dot(const Vector3* a, const Vector3* b);
void vec3_cross(Vector3* out, const Vector3* a, const Vector3* b);
float vec3_length(const Vector3* v);
float vec3_length_sq(const Vector3* v);

// Matrices (an out matrix is always fully written).
// Products, inverses, translations and point transforms are the math
// library's (vecmath/VecMath.h).
void matrix_identity(Matrix* out);
void matrix_translation(Matrix* out, const Vector3* v);
void matrix_rotation_x(Matrix* out, float angle);
void matrix_rotation_y(Matrix* out, float angle);
void matrix_rotation_z(Matrix* out, float angle);
void matrix_rotation_axis(Matrix* out, const Vector3* axis, float angle);
// The camera and light frame: heading about z, pitch about the new x, roll,
// then pulled back along its own z axis by the distance.
void matrix_orientation(Matrix* out, float heading, float pitch, float roll, float distance);
// Rotation about z for a byte angle (256 to the circle); points to a shared
// matrix that the next call may overwrite.
const Matrix* matrix_rotation_z_angle(uint8_t angle);
void matrix_flip_y(Matrix* out, const Matrix* m);
void matrix_get_x_axis(Vector3* out, const Matrix* m);
void matrix_get_y_axis(Vector3* out, const Matrix* m);
void matrix_get_z_axis(Vector3* out, const Matrix* m);
void matrix_get_translation(Vector3* out, const Matrix* m);
void matrix_copy_rotation(Matrix* dst, const Matrix* src);
void matrix_copy(Matrix* dst, const Matrix* src);
void matrix_to_axis_angle(const Matrix* m, Vector3* axis, float* angle);
void matrix_perspective_fov_lh(Matrix* out, float fovy, float aspect, float zn, float zf);
void matrix_ortho_lh(Matrix* out, float w, float h, float zn, float zf);

// Quaternions.
void quaternion_from_matrix(Quaternion* out, const Matrix* m);
void matrix_from_quaternion(Matrix* out, const Quaternion* q);
void quaternion_slerp(Quaternion* out, const Quaternion* a, const Quaternion* b, float t);

// Planes.
void plane_from_points(PlaneEq* out, const Vector3* a, const Vector3* b, const Vector3* c);
void plane_from_point_normal(PlaneEq* out, const Vector3* point, const Vector3* normal);
void plane_normalize(PlaneEq* out, const PlaneEq* p);
float plane_dot_coord(const PlaneEq* p, const Vector3* v);
// Reflection about the plane (normalised first), for row vectors.
void matrix_reflect(Matrix* out, const PlaneEq* plane);
