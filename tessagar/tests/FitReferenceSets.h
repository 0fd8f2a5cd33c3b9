#pragma once
// Reference point sets whose least-squares shape is known by construction: points on a nominal
// shape are moved along its normal by residuals orthogonal to every way the shape can change (the
// columns of the distance Jacobian), so the nominal shape satisfies the normal equations of the
// fit. Sets are written once to fitsets/ and read back by the tests.
#include <Eigen/Dense>

#include <random>
#include <string>
#include <vector>

namespace fitsets
{

using Vec3 = Eigen::Vector3d;

struct ReferenceSet {
    std::string name;
    std::string kind;            // sphere circle plane line cylinder cone paraboloid ellipse
    std::vector<double> nominal; // the shape, in the order of the kind (see ExpectedShape)
    std::vector<Vec3> points;
    std::vector<double> residuals; // signed residual of each point
};

// A circle in space (centre, normal at polar angles alpha and beta, radius) sampled at count points
// on an arc from 0.3 rad. Each point leaves its foot along the radial direction and the normal by
// amounts of size form * r orthogonal to every way the circle can move, tilt or grow, so the circle
// is the orthogonal-distance fit's; the residuals are the distances, signed as the radial part.
ReferenceSet PlantedCircle(const std::string& name, const Vec3& centre, double alpha, double beta, double radius,
                           double arc, double form, int count, std::mt19937_64& random);
// A cylinder (a point of its axis, the axis, radius) sampled on an around x along grid of an arc from
// angle 0 and of a length from the point; a cone (apex, opening axis, half angle) likewise between
// two distances from the apex. Residuals of size form * radius (cone: * far * tan(half)).
ReferenceSet PlantedCylinder(const std::string& name, const Vec3& o, const Vec3& axis, double r, double arc,
                             double length, double form, int around, int along, std::mt19937_64& random);
ReferenceSet PlantedCone(const std::string& name, const Vec3& apex, const Vec3& axis, double half, double arc,
                         double near, double far, double form, int around, int along, std::mt19937_64& random);
// Every set, built from its definition (used to write the files).
std::vector<ReferenceSet> BuildAll();
bool Write(const ReferenceSet& set, const std::string& path);
bool Read(const std::string& path, ReferenceSet& set);
// The folder of the stored sets.
std::string Folder();

} // namespace fitsets
