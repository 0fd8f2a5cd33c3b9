#pragma once
// The part the simulator measures: planes and cylinders in the part's frame, each a nominal shape with a
// form error and a size or position deviation. A position asked for near a feature is measured on the
// feature as made (deviated), at the point nearest the position asked for.
#include "olmarek/Vector.h"

#include <string>
#include <vector>

namespace tools
{

struct PartFeature {
    enum class Kind { Plane, Cylinder };
    Kind kind = Kind::Plane;
    std::string name;
    Vector point;     // a point of the nominal plane, or of the nominal axis
    Vector direction; // the plane's normal or the axis, unit length
    double radius = 0.0;
    // Peak to valley of the surface about the deviated shape: a plane undulates across its surface, a
    // cylinder has three lobes about its axis.
    double form = 0.0;
    // A plane's shift along its normal; a cylinder's change of radius.
    double size = 0.0;
    // A cylinder's axis shift (only the part across the axis counts).
    Vector position;
};

class SimulatedPart
{
public:
    // Lines "plane name px py pz nx ny nz [form f] [offset d]", "cylinder name px py pz ax ay az radius r
    // [form f] [size d] [position dx dy dz]" and "capture d"; lengths in the unit given by inches per unit,
    // kept in inches. Blank lines and lines starting with '#' are skipped. False with the reason in error.
    bool Read(const std::string& path, double inchesPerUnit, std::string& error);
    // The point measured for a nominal position (part frame, inches): on the nearest feature whose nominal
    // surface lies within the capture distance of it; false when no feature is that near.
    bool Measure(const Vector& nominal, Vector& measured) const;

    const std::vector<PartFeature>& Features() const { return m_features; }
    // The distance within which a position is taken as a request for a feature (inches).
    double Capture() const { return m_capture; }

    // The wavelength of a plane's undulation (inches).
    static constexpr double kWavelength = 2.0;

private:
    std::vector<PartFeature> m_features;
    double m_capture = 0.5;
};

} // namespace tools
