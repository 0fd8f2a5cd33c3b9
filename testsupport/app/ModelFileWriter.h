#pragma once
// Writes instrument model files for tests: parts of triangles and polygons with their material colour.
#include "olmarek/Vector.h"
#include "platform/core/WinTypes.h"

#include <string>
#include <vector>

struct ModelPolygon {
    bool smooth;
    std::vector<WORD> indices;
};

struct ModelPart {
    COLORREF color;
    std::vector<Vector> points;
    std::vector<ModelPolygon> polygons;
    // The normals of the first vertices (kind 1); the others are plain points.
    std::vector<Vector> normals = {Vector(0, 0, 1)};
};

// Writes the parts as a model file; a file that cannot be created fails the test.
void WriteModel(const std::string& path, const std::vector<ModelPart>& parts);

// A triangle in the XY plane, one inch on a side, at a height.
ModelPart Triangle(COLORREF color, double z, bool smooth = false);
