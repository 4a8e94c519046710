/*
 * Derives a mesh's bounds and normals from its vertices and turns its axes. Nothing here runs by
 * itself: after changing vertices or triangles, the caller must recalculate. Rotate changes only
 * the axes, so bounds and normals stay in the mesh's own space.
 */
#include "engine/animation/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace landslide
{
namespace
{
Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Turns the first axis toward the second.
void Turn(Vector3& from, Vector3& toward, float degrees)
{
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    // Kept aside because the next line still needs the old first axis. At 90 degrees the first
    // axis becomes the old second, and the second becomes the old first negated.
    const Vector3 turned = from * std::cos(angle) + toward * std::sin(angle);
    toward = toward * std::cos(angle) - from * std::sin(angle);
    from = turned;
}
}

void Mesh::RecalculateBounds()
{
    // Starts from a real vertex, as starting from zero would stretch the bounds to the origin. An
    // empty mesh gets zero bounds.
    boundsMin = boundsMax = vertices.empty() ? Vector3() : vertices.front();
    for (const auto& [x, y, z] : vertices)
    {
        boundsMin = {std::min(boundsMin.x, x), std::min(boundsMin.y, y), std::min(boundsMin.z, z)};
        boundsMax = {std::max(boundsMax.x, x), std::max(boundsMax.y, y), std::max(boundsMax.z, z)};
    }
}

// A larger triangle has more say at its corners.
void Mesh::RecalculateNormals()
{
    normals.assign(vertices.size(), {});
    for (const auto& [a, b, c] : triangles)
    {
        // The cross product's length is twice the triangle's area, and it is left unscaled to
        // weight the sum. An index out of range throws here, before normals is indexed unchecked.
        const Vector3 face = Cross(vertices.at(b) - vertices.at(a), vertices.at(c) - vertices.at(a));
        for (const std::size_t corner : {a, b, c})
            normals[corner] = normals[corner] + face;
    }
    for (Vector3& normal : normals)
        if (const float length = std::hypot(normal.x, normal.y, normal.z); length > 0)
            normal = normal * (1 / length);
}

// Turning the axes themselves applies the angles to the vertices in the opposite order.
void Mesh::Rotate(const Vector3& degrees)
{
    auto& [x, y, z] = axes;
    // Each turn starts from the axes the last one left, so repeated calls add up.
    Turn(z, x, degrees.y);
    Turn(y, z, degrees.x);
    Turn(x, y, degrees.z);
}
}
