#include "tools/plate_inspection/InspectionPart.h"

#include <cmath>
#include <numbers>

namespace inspection
{

namespace
{

NominalPoint Named(const std::string& prefix, int number, const Vector& position)
{
    return {prefix + std::to_string(number), position};
}

NominalGroup FacePoints(const std::string& name, const std::vector<Vector>& points)
{
    NominalGroup group{name, {}};
    for (const Vector& point : points)
        group.points.push_back(Named(name + "-", int(group.points.size()) + 1, point));
    return group;
}

// Eight points around the bore at two depths.
NominalGroup BorePoints(const std::string& name, double x, double y)
{
    NominalGroup group{name, {}};
    for (double z : {-6.0, -19.0})
        for (int k = 0; k < 8; ++k) {
            const double angle = 2 * std::numbers::pi * k / 8;
            const Vector at(x + kBoreDiameter / 2 * std::cos(angle), y + kBoreDiameter / 2 * std::sin(angle), z);
            group.points.push_back(Named(name + "-", int(group.points.size()) + 1, at));
        }
    return group;
}

} // namespace

NominalGroup ReferenceBalls()
{
    return FacePoints("Reference", {{-60, -40, 30}, {260, -50, -40}, {270, 190, 20}, {-50, 200, -35}, {100, -70, 60},
                               {120, 230, 45}});
}

NominalGroup AlignmentPoints()
{
    return FacePoints("Alignment", {{20, 20, 0}, {180, 20, 0}, {100, 130, 0}, {0, 30, -12}, {0, 120, -12}, {100, 0, -12}});
}

std::vector<PartFeature> Features()
{
    std::vector<Vector> top, left, front;
    for (double x : {15.0, 70.0, 130.0, 185.0})
        for (double y : {15.0, 75.0, 135.0})
            top.emplace_back(x, y, 0);
    for (double y : {20.0, 60.0, 100.0, 130.0})
        for (double z : {-6.0, -19.0})
            left.emplace_back(0, y, z);
    for (double x : {20.0, 80.0, 140.0, 180.0})
        for (double z : {-6.0, -19.0})
            front.emplace_back(x, 0, z);
    const Vector up(0, 0, 1);
    const auto bore = [&](const char* name, const char* group, double x, double y) {
        return PartFeature{name, FeatureShape::Cylinder, {x, y, 0}, up, kBoreDiameter, BorePoints(group, x, y)};
    };
    return {{"Datum A", FeatureShape::Plane, {}, up, 0, FacePoints("A", top)},
            {"Datum B", FeatureShape::Plane, {}, {-1, 0, 0}, 0, FacePoints("B", left)},
            {"Datum C", FeatureShape::Plane, {}, {0, -1, 0}, 0, FacePoints("C", front)},
            bore("Bore H1", "H1", 40, 35),
            bore("Bore H2", "H2", 160, 35),
            bore("Bore H3", "H3", 40, 115),
            bore("Bore H4", "H4", 160, 115)};
}

} // namespace inspection
