#pragma once
// Answers Open CASCADE itself gives about the model of a CAD file, read directly from the file in
// its own units, to check the job's queries on the imported surfaces against.
#include "SampleModels.h"

#include <string>
#include <utility>
#include <vector>

namespace sample {

struct PointAnswer
{
    bool found = false;
    double distance = 0.0; // unsigned
    IwVector3d point;
};

// The closest point of the file's faces to each point.
std::vector<PointAnswer> ClosestPointsInFile(const std::string& path, Format format,
                                             const std::vector<IwVector3d>& points);
// For each ray (from the first point through the second), its hit on the file's model nearest to
// the first point along the line (either side); not found when the line misses.
std::vector<PointAnswer> RayHitsInFile(const std::string& path, Format format,
                                       const std::vector<std::pair<IwVector3d, IwVector3d>>& rays);

} // namespace sample
