#include <gtest/gtest.h>

#include "engine/device/VertexCopy.h"
#include "engine/scene/TransformNode.h"

namespace {
void move(TransformNode& n, float x, float y, float z) {
    Vector3 v{x, y, z};
    matrix_translation(&n.local, &v);
    n.set_changed();
}
int calls = 0;
void count_call(void*) {
    ++calls;
}
}  // namespace

TEST(TransformNodeTest, WorldIsLocalThenParent) {
    TransformNode root, child;
    move(root, 10, 0, 0);
    Matrix rot;
    matrix_rotation_z(&rot, 3.14159265f / 2);
    child.local = rot;
    Vector3 t{1, 0, 0};
    matrix_multiply_translation(child.local, t);
    child.set_parent(&root);
    child.set_changed();
    const Matrix* w = child.get_world_matrix();
    EXPECT_NEAR(w->m[3][0], 11.0f, 1e-6);
    EXPECT_NEAR(w->m[0][1], 1.0f, 1e-6);  // the child's own rotation
    EXPECT_FALSE(child.update());         // nothing changed since
}

TEST(TransformNodeTest, AttachingAloneDoesNotMarkTheChild) {
    TransformNode root, child;
    move(root, 5, 0, 0);
    root.get_world_matrix();
    child.get_world_matrix();
    child.set_parent(&root);
    EXPECT_EQ(child.get_world_matrix()->m[3][0], 0.0f);
    child.set_changed();
    EXPECT_EQ(child.get_world_matrix()->m[3][0], 5.0f);
}

TEST(TransformNodeTest, MovingAParentMovesTheChild) {
    TransformNode root, mid, leaf;
    mid.set_parent(&root);
    leaf.set_parent(&mid);
    move(leaf, 0, 1, 0);
    EXPECT_EQ(leaf.get_world_matrix()->m[3][1], 1.0f);
    move(root, 0, 0, 7);
    EXPECT_EQ(leaf.get_world_matrix()->m[3][2], 7.0f);
    EXPECT_EQ(leaf.get_world_matrix()->m[3][1], 1.0f);
}

TEST(TransformNodeTest, ChildListsRelinkAndCallbacksFire) {
    TransformNode root, a, b, c;
    a.set_parent(&root);
    b.set_parent(&root);
    c.set_parent(&root);
    b.detach();
    EXPECT_EQ(root.get_first_child(), &a);
    EXPECT_EQ(a.get_next_sibling(), &c);
    a.detach();
    EXPECT_EQ(root.get_first_child(), &c);
    c.set_parent(&b);
    EXPECT_EQ(root.get_first_child(), nullptr);
    EXPECT_EQ(b.get_first_child(), &c);

    calls = 0;
    TransformNode n(nullptr, count_call);
    n.set_changed();  // marking calls back
    EXPECT_EQ(calls, 1);
    n.get_world_matrix();  // and so does the rebuild
    EXPECT_EQ(calls, 2);
    n.get_world_matrix();
    EXPECT_EQ(calls, 2);
}

TEST(VertexCopyTest, FormatChangesKeepPositionColourAndFirstPair) {
    Vertex60 v60{{1, 2, 3}, {0, 0, 1}, 0xFF00FF00, {{0.5f, 0.25f}, {9, 9}, {9, 9}, {9, 9}}};
    Vertex36 v36;
    vertex60_to_vertex36(&v36, &v60);
    EXPECT_EQ(v36.uv[1], 0.25f);
    EXPECT_EQ(v36.colour, 0xFF00FF00u);
    Vertex60 back;
    vertex36_to_vertex60(&back, &v36);
    EXPECT_EQ(back.uv[3][0], 0.5f);
    Vertex60 copy;
    vertex60_copy(&copy, &v60);
    EXPECT_EQ(copy.uv[2][1], 0.25f);
    Vertex24 v24;
    vertex36_to_vertex24(&v24, &v36);
    EXPECT_EQ(v24.position.z, 3.0f);
    EXPECT_EQ(v24.uv[0], 0.5f);
}
