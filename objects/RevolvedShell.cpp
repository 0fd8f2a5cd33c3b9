/*
 * Sweeps a closed profile loop about local Z into display vertices, edges and quads, one ring copy
 * per angular step. BuildRevolvedShell turns the profile to the start angle, then calls
 * SweepClosedRing once per facet, each call continuing from the ring the previous one returned. A
 * range other than 360 degrees also gets a wall on its first and last ring. DrawableShellFacets
 * gives counts that keep all the copies together within kMaxShapeVertices.
 */
#include "objects/RevolvedShell.h"

#include "objects/Blob.h"
#include "objects/GraphicalBlob.h"

#include <algorithm>

namespace
{
Transform TurnAboutZ(double degrees)
{
    Transform turn;
    turn.SetRotation(Vector(0, 0, 1), degrees);
    return turn;
}

// One quad per length facet between the inner and the outer line of the profile copy at first.
void AddWall(Blob& object, int first, int lengthFacets, std::vector<unsigned char>& smooth)
{
    // The outer line is stored behind the inner one and runs back, so inner point l faces first +
    // 2 * lengthFacets + 1 - l: with two facets, 0 pairs with 5 and 2 with 3.
    auto outer = [&](int l) { return first + lengthFacets + 1 + (lengthFacets - l); };
    for (int l = 0; l < lengthFacets; ++l) {
        object.AddQuad(first + l, first + l + 1, outer(l + 1), outer(l));
        smooth.push_back(0);
    }
}
} // namespace

ShellFacets DrawableShellFacets(int lengthFacets, int thetaFacets)
{
    // A profile copy holds 2 (length + 1) vertices; the sweep makes theta + 1 copies.
    const int length = std::min(lengthFacets, kMaxShapeVertices / 8 - 1);
    // The length cap keeps one copy within a quarter of the limit, which leaves room for at least
    // three angular facets here.
    const int theta = std::min(thetaFacets, kMaxShapeVertices / (2 * (length + 1)) - 1);
    return {length, theta};
}

// The first ring is addressed from vertex 0 and the flags by face number, so the object must come
// in without vertices or faces; thetaFacets must be at least 1.
std::vector<unsigned char> BuildRevolvedShell(Blob& object, const ShellProfile& profile, int lengthFacets,
                                              int thetaFacets, double thetaStart, double thetaSpan)
{
    std::vector<unsigned char> smooth;
    const Transform start = TurnAboutZ(thetaStart);
    const int n = int(profile.points.size());
    std::vector<Vector> normals;
    for (int i = 0; i < n; ++i) {
        normals.push_back(start.MultiplyRot(profile.normals[size_t(i)]));
        object.AddVertex(start * profile.points[size_t(i)], &normals.back());
    }
    const bool partial = thetaSpan != 360.0;
    if (partial)
        AddWall(object, 0, lengthFacets, smooth);
    const int firstSwept = std::max(object.GetFaceCount(), 1);

    const Transform step = TurnAboutZ(thetaSpan / thetaFacets);
    int first = 0;
    for (int k = 0; k < thetaFacets; ++k)
        first = SweepClosedRing(object, first, n, step, normals);
    smooth.resize(size_t(object.GetFaceCount()), 0);
    for (int f = firstSwept; f < object.GetFaceCount(); ++f)
        smooth[size_t(f)] = 1;
    if (partial)
        AddWall(object, first, lengthFacets, smooth);
    return smooth;
}

// The ring at first must be the object's last n vertices, because a + n and b + n address the new
// one. The normals are turned in place and carry over to the next call. With n = 4 and first = 0
// the closing quad is 3, 0, 4, 7.
int SweepClosedRing(Blob& object, int first, int n, const Transform& motion, std::vector<Vector>& normals)
{
    for (int i = 0; i < n; ++i) {
        normals[size_t(i)] = motion.MultiplyRot(normals[size_t(i)]);
        object.AddVertex(motion * object.GetVertex(first + i), &normals[size_t(i)]);
    }
    for (int i = 0; i < n; ++i) {
        const int a = first + i, b = first + (i + 1) % n;
        object.AddEdge(a, b);
        object.AddEdge(b, b + n);
        object.AddEdge(b + n, a + n);
        object.AddEdge(a + n, a);
        object.AddQuad(a, b, b + n, a + n);
    }
    return first + n;
}
