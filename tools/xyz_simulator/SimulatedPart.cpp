/*
 * Reads a part description into a list of features in inches and answers where a requested
 * position would be measured on it. Measure picks the feature by distance to the nominal shapes,
 * then OnPlane or OnCylinder moves the position onto the deviated surface. Both rely on unit
 * directions, which Read ensures before it stores a feature.
 */
#include "tools/xyz_simulator/SimulatedPart.h"

#include "tools/xyz_simulator/KeywordLines.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>

namespace tools
{
namespace
{

// Two unit vectors across the direction, with it a right-handed frame.
void CrossAxes(const Vector& direction, Vector& u, Vector& v)
{
    // The helper must not be nearly parallel to the direction, or the cross product would shrink
    // towards zero and could not be normalized. For direction (0,0,1) the helper is X, which gives
    // u = (0,-1,0) and v = (1,0,0).
    const Vector helper = std::abs(direction.x) < 0.9 ? Vector(1, 0, 0) : Vector(0, 1, 0);
    u = helper.Cross(direction);
    u.Normalize();
    v = direction.Cross(u);
}

double NominalDistance(const PartFeature& feature, const Vector& at)
{
    const Vector offset = at - feature.point;
    const double along = offset.Dot(feature.direction);
    if (feature.kind == PartFeature::Kind::Plane)
        return std::abs(along);
    // Distance from the axis less the radius, taken without sign: for radius 1, a position 1.3
    // from the axis is 0.3 away and one on the axis is 1 away. The cylinder has no ends here.
    return std::abs((offset - feature.direction * along).Length() - feature.radius);
}

Vector OnPlane(const PartFeature& plane, const Vector& at)
{
    Vector u, v;
    CrossAxes(plane.direction, u, v);
    const Vector offset = at - plane.point;
    const double k = 2.0 * std::numbers::pi / SimulatedPart::kWavelength;
    // The product of sines runs from -1 to 1, so half the form on either side gives the peak to
    // valley: a form of 0.01 moves the surface by at most 0.005 about the shifted plane.
    const double height = plane.size + 0.5 * plane.form * std::sin(k * offset.Dot(u)) * std::sin(k * offset.Dot(v));
    return at - plane.direction * (offset.Dot(plane.direction) - height);
}

Vector OnCylinder(const PartFeature& cylinder, const Vector& at)
{
    const Vector& axis = cylinder.direction;
    // The axis as made: moved across itself by the position deviation.
    const Vector centre = cylinder.point + cylinder.position - axis * cylinder.position.Dot(axis);
    const Vector offset = at - centre;
    const Vector foot = centre + axis * offset.Dot(axis);
    Vector radial = at - foot;
    Vector u, v;
    CrossAxes(axis, u, v);
    // On the axis every direction is equally near, so u is taken; normalizing a zero vector would
    // give no usable direction.
    if (radial.Length() < 1e-12)
        radial = u;
    radial.Normalize();
    const double angle = std::atan2(radial.Dot(v), radial.Dot(u));
    const double radius = cylinder.radius + cylinder.size + 0.5 * cylinder.form * std::cos(3.0 * angle);
    return foot + radial * radius;
}

bool ReadVector(std::istream& fields, Vector& value)
{
    return static_cast<bool>(fields >> value.x >> value.y >> value.z);
}

// The optional "key value..." pairs after a feature's shape.
bool ReadOptions(std::istream& fields, PartFeature& feature)
{
    std::string key;
    // Pairs may come in any order and a repeated key overwrites the earlier value. A key that does
    // not belong to the kind, such as "size" on a plane, fails the line.
    while (fields >> key) {
        bool good = false;
        if (key == "form")
            good = (fields >> feature.form) && feature.form >= 0;
        else if (key == "offset" && feature.kind == PartFeature::Kind::Plane)
            good = static_cast<bool>(fields >> feature.size);
        else if (key == "size" && feature.kind == PartFeature::Kind::Cylinder)
            good = static_cast<bool>(fields >> feature.size);
        else if (key == "position" && feature.kind == PartFeature::Kind::Cylinder)
            good = ReadVector(fields, feature.position);
        if (!good)
            return false;
    }
    return true;
}

} // namespace

bool SimulatedPart::Read(const std::string& path, double inchesPerUnit, std::string& error)
{
    const bool read = ReadKeywordLines(path, "part", error, [&](const std::string& key, std::istringstream& fields) {
        if (key == "capture") {
            std::string rest;
            const bool good = (fields >> m_capture) && m_capture > 0 && !(fields >> rest);
            m_capture *= inchesPerUnit;
            return good;
        }
        PartFeature feature;
        bool good = false;
        if (key == "plane") {
            feature.kind = PartFeature::Kind::Plane;
            good = (fields >> feature.name) && ReadVector(fields, feature.point) &&
                   ReadVector(fields, feature.direction) && ReadOptions(fields, feature);
        } else if (key == "cylinder") {
            feature.kind = PartFeature::Kind::Cylinder;
            std::string word;
            good = (fields >> feature.name) && ReadVector(fields, feature.point) &&
                   ReadVector(fields, feature.direction) && (fields >> word) && word == "radius" &&
                   (fields >> feature.radius) && feature.radius > 0 && ReadOptions(fields, feature);
        }
        // Unknown keys end here too, since good is still false. A direction without length has to
        // be refused before it is normalized.
        if (!good || feature.direction.Length() < 1e-12)
            return false;
        feature.direction.Normalize();
        // Lengths are converted once, here; the direction is a pure unit vector and stays
        // unscaled.
        feature.point = feature.point * inchesPerUnit;
        feature.position = feature.position * inchesPerUnit;
        feature.radius *= inchesPerUnit;
        feature.form *= inchesPerUnit;
        feature.size *= inchesPerUnit;
        m_features.push_back(feature);
        return true;
    });
    if (!read)
        return false;
    if (m_features.empty()) {
        error = "no feature in " + path;
        return false;
    }
    return true;
}

bool SimulatedPart::Measure(const Vector& nominal, Vector& measured) const
{
    const PartFeature* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    for (const PartFeature& feature : m_features) {
        const double distance = NominalDistance(feature, nominal);
        // With equal distances the feature that comes first in the file wins.
        if (distance < best) {
            best = distance;
            nearest = &feature;
        }
    }
    // A distance equal to the capture still counts. On false, measured is left untouched, and
    // XyzSimulator::SurfaceAt relies on that to keep the position asked for.
    if (!nearest || best > m_capture)
        return false;
    measured = nearest->kind == PartFeature::Kind::Plane ? OnPlane(*nearest, nominal) : OnCylinder(*nearest, nominal);
    return true;
}

} // namespace tools
