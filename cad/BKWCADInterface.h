#pragma once
// The receptacle the CAD readers hand their entities to: the header becomes a units scale and a
// summary for the operator; points, lines, circles, curves and models become objects of the job's
// active collection, placed relative to the working frame and scaled to the job's unit.
#include "document/settings/LayerNumberIndex.h"
#include "kernel/HwReceptacle.h"
#include "objects/TargetNameIndex.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/Vector.h"
#include "platform/core/Arrays.h"
#include "platform/core/WinTypes.h"
#include "platform/core/CString.h"

#include <memory>

class Blob;
class CTDoc;
class Transform;
struct CADFlags;

class BKWCADInterface : public HwTSLibIgesReceptacleInterface
{
public:
    explicit BKWCADInterface(CTDoc& document);
    ~BKWCADInterface() override;

    bool WantsPoints() override;
    bool WantsCoordinateSystems() override;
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

    // The attributes of an entity, by the kit's attribute type. The kit hands an entity's attributes
    // with it, one record for a kit object and for an attribute list alike; a lookup that finds its
    // attribute answers TRUE. A text that cannot be read (no printable UTF-8) is reported as error
    // 1002 and counts as found, with an empty text.
    virtual BOOL GetExtraSurfaceText(const HwAttributes& object, CString& text);
    // 9501, the name.
    virtual BOOL GetEntityName(const HwAttributes& object, CString& text);
    virtual BOOL GetEntityNameFromList(const HwAttributes& attributes, CString& text);
    // 9505: the translation (times the scale while a scale applies) and the rotation.
    virtual BOOL GetEntityTransformFromList(const HwAttributes& attributes, Transform& transform);
    virtual BOOL GetEntityTransform(const HwAttributes& object, Transform& transform);
    // 9503: each level's low 16 bits appended, in order.
    virtual BOOL GetEntityLevelsFromList(const HwAttributes& attributes, CWordArray& levels);
    virtual BOOL GetEntityLevels(const HwAttributes& object, CWordArray& levels);
    // 9506, the second choice for the name.
    virtual BOOL GetEntityLabel(const HwAttributes& object, CString& text);
    virtual BOOL GetEntityLabelFromList(const HwAttributes& attributes, CString& text);
    // 9511, the source text.
    virtual BOOL GetEntitySourceText(const HwAttributes& object, CString& text);
    // 9512: whether the coordinate system stands for a plane, and the plane's size (20 when it has
    // none or one that is not positive).
    virtual BOOL IsPlaneEntity(const HwAttributes& attributes);
    virtual BOOL GetPlaneSize(const HwAttributes& attributes, double& size);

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
    // The levels as the object's layers (after it joined its collection, which resets them).
    void PutOnLayers(Blob& object, const CWordArray& levels);
    // The levels of a kit object (a curve, line, circle or model).
    CWordArray ObjectLevels(const HwAttributes& object);
    IwStatus Progress(bool countFirst);
    Vector ToWorld(const IwVector3d& point) const;

    CTDoc& m_document;
    CADFlags& m_flags;
    // Handed to the kit's transform when a scale applies: the canonical placement and (s, s, s).
    IwAxis2Placement m_scalePlacement;
    IwVector3d m_scaleVector{1, 1, 1};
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
