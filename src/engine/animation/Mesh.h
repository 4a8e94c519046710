#pragma once

#include <array>
#include <vector>

namespace landslide
{
struct Vector3
{
    Vector3 operator+(const Vector3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector3 operator-(const Vector3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    bool operator==(const Vector3&) const = default;

    float x = 0;
    float y = 0;
    float z = 0;
};

// Triangles in space, with what follows from their corners.
struct Mesh
{
    void RecalculateBounds();
    void RecalculateNormals();
    // About the mesh's own axes, in degrees: z first, then x, then y.
    void Rotate(const Vector3& degrees);

    std::vector<Vector3> vertices;
    std::vector<std::array<std::size_t, 3>> triangles;
    std::vector<Vector3> normals = {};
    Vector3 boundsMin = {};
    Vector3 boundsMax = {};
    // Where the mesh's own x, y and z point in its parent.
    std::array<Vector3, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};
}
