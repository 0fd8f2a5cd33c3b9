#pragma once
// The receptacle the CAD readers hand their entities to: the header becomes a units scale and a
// summary for the operator; points, lines, circles, curves and models become objects of the job's
// active collection, placed relative to the working frame and scaled to the job's unit.
#include "document/settings/LayerNumberIndex.h"
#include "kernel/HwReceptacle.h"
#include "objects/TargetNameIndex.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/Vector.h"
#include "platform/core/WinTypes.h"
#include "platform/core/CString.h"

#include <memory>

class Blob;
class CTDoc;
struct CADFlags;

class BKWCADInterface : public HwTSLibReceptacleInterface
{
public:
    explicit BKWCADInterface(CTDoc& document);
    ~BKWCADInterface() override;

    bool WantsPoints() override;
    bool WantsCurves() override;
    bool WantsSurfaces() override;

    IwStatus PassHeader(const HwHeader& header) override;
    IwStatus PassEntityCounts(long points, long curves, long surfaces, long breps) override;
    IwStatus PassPoint(long id, const IwVector3d& point, const HwAttributes& attributes) override;
    IwStatus PassLine(long id, const IwVector3d& start, const IwVector3d& end, const HwAttributes& attributes) override;
    IwStatus PassCircle(long id, const IwVector3d& centre, const IwVector3d& xAxis, const IwVector3d& yAxis,
                        double radius, double sweep, const HwAttributes& attributes) override;
    IwStatus PassCurve(long id, IwBSplineCurve* curve, const HwAttributes& attributes) override;
    IwStatus PassCoordinateSystem(long id, const IwVector3d& origin, const IwVector3d& xAxis, const IwVector3d& yAxis,
                                  const IwVector3d& zAxis, const HwAttributes& attributes) override;
    IwStatus PassBrep(long id, IwBrep* brep, const HwAttributes& attributes) override;
    IwStatus PassException(const std::string&) override { return IW_SUCCESS; }

    int m_bSummarySuppressed = 0;
    WORD m_nSourceIndex = 0;
    // The entities handed over so far, and the points and objects made of them.
    long GetHandedCount() const { return m_nHanded; }
    long GetMadeCount() const { return m_nMade; }
    double GetScale() const { return m_dScale; }
    bool IsScaleActive() const { return m_bScaleActive != 0; }
    double GetTolerance() const { return m_dTolerance; }

private:
    // The entity's colour (the working colour unless the entity has its own) given to a new object.
    void Colour(Blob& object, const HwAttributes& attributes);
    // The entity's colour and name given to a new object.
    void Dress(Blob& object, const HwAttributes& attributes, CString& seed);
    // The entity's levels as the object's layers (after it joined its collection, which resets them).
    void PutOnLayers(Blob& object, const HwAttributes& attributes);
    IwStatus Progress(bool countFirst);
    Vector ToWorld(const IwVector3d& point) const;

    CTDoc& m_document;
    CADFlags& m_flags;
    BKWProgress m_progress;
    long m_nProcessed = 0;
    double m_dTolerance = 1e-6;
    long m_nTotal = 0;
    int m_bScaleActive = 0;
    double m_dScale = 1.0;
    CString m_strCurveSeed, m_strCircleSeed, m_strLineSeed, m_strSurfaceSeed;
    std::unique_ptr<LayerNumberIndex> m_layerNumbers; // made at the first object put on layers
    // The names of the group the points go to, made at the first point and again when the group changed
    // otherwise than by this import's points.
    std::unique_ptr<TargetNameIndex> m_pointNames;
    long m_nHanded = 0, m_nMade = 0;
};

// One flavour per reader; they differ only in the format code.
class BKWIGESInterface : public BKWCADInterface
{
public:
    using BKWCADInterface::BKWCADInterface;
    int GetFormatCode() const override { return 1; }
};

class BKWVDAInterface : public BKWCADInterface
{
public:
    using BKWCADInterface::BKWCADInterface;
    int GetFormatCode() const override { return 2; }
};

class BKWSTEPInterface : public BKWCADInterface
{
public:
    using BKWCADInterface::BKWCADInterface;
    int GetFormatCode() const override { return 3; }
};

class BKWSATInterface : public BKWCADInterface
{
public:
    using BKWCADInterface::BKWCADInterface;
    int GetFormatCode() const override { return 4; }
};
