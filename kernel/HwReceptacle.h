#pragma once
// What the CAD readers hand over: a header, entity counts and the entities, one call each, to a
// receptacle that the program implements. A Pass call answers IW_SUCCESS to go on,
// IW_ERR_BAD_TEXT for a text it cannot read and IW_ERR_STOP to end the reading.
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"

#include <string>
#include <vector>

// File header: source texts, units and tolerance, each only when the file carries it.
struct HwHeader
{
    std::string softwareSource, preprocessor, author, organization;
    bool hasUnits = false;
    int unitCode = 10; // 0 inches, 1 millimetres, 2 feet, 4 metres, 8 centimetres, 10 unspecified
    double scaleModifier = 1.0;
    bool hasTolerance = false;
    double tolerance = 0.0;
};

// The attributes an entity may carry.
struct HwAttributes
{
    std::string name;  // the entity's name
    std::string label; // a second choice for the name
    std::vector<int> levels;
    bool blanked = false;
    bool hasColor = false;
    double red = 0.0, green = 0.0, blue = 0.0; // 0..1
    // A model's: the colour of its first face, when that face has one.
    bool hasFaceColor = false;
    double faceRed = 0.0, faceGreen = 0.0, faceBlue = 0.0;
    bool plane = false;     // a coordinate system that stands for a plane
    double planeSize = 0.0; // the plane's display size in file units
    // A placement the entity names: its translation in file units and its rotation, row by row.
    bool hasTransform = false;
    IwVector3d translation;
    double rotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::string sourceText; // the text the entity was made from, when the file keeps it
};

class HwTSLibReceptacleInterface
{
public:
    virtual ~HwTSLibReceptacleInterface() = default;
    // 1 IGES, 2 VDA-FS, 3 STEP, 4 SAT.
    virtual int GetFormatCode() const = 0;
    // Which kinds the reader should hand over at all.
    virtual bool WantsPoints() { return true; }
    virtual bool WantsCoordinateSystems() { return true; }
    virtual bool WantsCurves() { return true; }
    virtual bool WantsSurfaces() { return true; }

    virtual IwStatus PassHeader(const HwHeader& header) = 0;
    virtual IwStatus PassEntityCounts(long points, long curves, long surfaces, long breps) = 0;
    virtual IwStatus PassPoint(long id, const IwVector3d& point, const HwAttributes& attributes) = 0;
    virtual IwStatus PassLine(long id, const IwVector3d& start, const IwVector3d& end,
                              const HwAttributes& attributes) = 0;
    virtual IwStatus PassCircle(long id, const IwVector3d& centre, const IwVector3d& xAxis, const IwVector3d& yAxis,
                                double radius, double sweep, const HwAttributes& attributes) = 0;
    // A free curve other than a line or circle, as a B-spline in file units; the receptacle takes it over.
    virtual IwStatus PassCurve(long id, IwBSplineCurve* curve, const HwAttributes& attributes) = 0;
    // A coordinate system (a free IGES transformation matrix): its origin in file units, unit axes.
    virtual IwStatus PassCoordinateSystem(long id, const IwVector3d& origin, const IwVector3d& xAxis,
                                          const IwVector3d& yAxis, const IwVector3d& zAxis,
                                          const HwAttributes& attributes) = 0;
    // The receptacle takes over the model.
    virtual IwStatus PassBrep(long id, IwBrep* brep, const HwAttributes& attributes) = 0;
    virtual IwStatus PassException(const std::string& report) = 0;
};

// The receptacle of the IGES reader, which the others' receptacles build on: format code 1 unless a
// receptacle says otherwise.
class HwTSLibIgesReceptacleInterface : public HwTSLibReceptacleInterface
{
public:
    int GetFormatCode() const override { return 1; }
};
