#pragma once
// A closed slot: an elongated hole or boss in a face, two straight flanks joined by rounded or
// square ends, fitted from probe points compensated for the probe radius.

#include "gdtengine/features/BetweenSupports.h"
#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/ClosedSlotSupports.h"
#include "gdtengine/features/CorTolSupport.h"
#include "gdtengine/features/DatumLabelSupport.h"
#include "gdtengine/features/ShapeProfileSupports.h"
#include "gdtengine/features/ShapeSymmetrySupport.h"
#include "gdtengine/features/SlotFeatureOfSize.h"
#include "gdtengine/features/SlotSizeSupports.h"
#include "gdtengine/features/SurfaceFinishSupport.h"
#include "gdtengine/model/Feature.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/model/Prismatic.h"
#include "gdtengine/model/SimpleClosedSlot.h"
#include "gdtengine/model/Slots.h"

#include <vector>

namespace GDTAnalysis
{

// Fit method 1: least squares, then length and width reduced by twice the largest residual;
// any other: least squares. Fit status 8 follows a successful least-squares fit.
class IGDTClosedSlot : public IGDTSimpleClosedSlot
{
public:
    virtual int GetFitMethod() { return m_fitMethod; }
    virtual int GetAppliedFitMethod() { return m_appliedFitMethod; }
    virtual int GetFitStatus() { return m_fitStatus; }
    // Set (the default) for a hole: residuals and wall normals count inwards.
    virtual void SetInternal(bool internal) { m_internal = internal; }
    virtual void SetFitMethod(int method) { m_fitMethod = method; }
    virtual void SetAppliedFitMethod(int method) { m_appliedFitMethod = method; }
    virtual void SetFitStatus(int status) { m_fitStatus = status; }
    bool IsInternal() const { return m_internal; }

    // Fits a slot to the points from the nominal slot; an invalid slot when it fails. Always true.
    bool FitSlot(const std::vector<CPoint>& points, int method, CClosedSlot& slot, int& status);
    // Residuals of the points against the slot, negated for a hole.
    std::vector<double> Residuals(const std::vector<CPoint>& points, const CClosedSlot& slot);
    // The ends of the slot's axis, which collapse to its centre: false while the feature has no
    // actual slot; with comparison points those of GetCentreAsEndPoints, else the centre twice.
    // The integer is not read.
    bool GetAxisEndPoints(const CClosedSlot& slot, int, CPoint& first, CPoint& second);
    // The slot's centre twice, when the feature has comparison points and the slot is valid.
    bool GetCentreAsEndPoints(const CClosedSlot& slot, CPoint& first, CPoint& second);

private:
    // The comparison points of the feature's measured-point part (interface 1); none without one.
    std::vector<CCompPt> MeasuredComparisonPoints();

    bool m_internal = true;
    int m_fitMethod = 0;
    int m_appliedFitMethod = 0;
    int m_fitStatus = 0;
};

// Answers 0, 600, 612 and 1012 with itself, the datum-axis, construct-point, size, projection
// plane, line- and plane-reducible interfaces and the supports of its tolerances.
class CGDTClosedSlot : public IGDTClosedSlot,
                       public IMeasurePoints,
                       public IGDTPrismatic,
                       public ISupportDatumLine,
                       public IGDTConstructPoints,
                       public CSlotFeatureOfSize<CGDTClosedSlot>,
                       public IGDTProjectionPlane,
                       public ISupportLineReducible,
                       public ISupportPlaneReducible
{
public:
    CGDTClosedSlot() = default;
    CGDTClosedSlot(const CGDTClosedSlot&) = delete;
    CGDTClosedSlot& operator=(const CGDTClosedSlot&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override { return GDTIds::SlotType; }
    // Forgets the fit and the comparison points; the probe points stay.
    bool Reset() override;
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}
    // Fits the actual slot to the projected comparison points (made from the probe points when
    // there are none); errors 7 and 6.
    bool Solve() override;
    // Probe contacts compensated against the outline normal of the fitted slot, refitted until
    // two fits agree.
    bool BuildComparisonPoints() override;
    // The slot's centre; errors 10 (actual) and 9 (nominal).
    bool ConstructPoints(bool actual, std::vector<CPoint>& out) override;
    // Fills the nominal side from the nominal slot, the measured points carried into its frame.
    bool UpdateComparisonPoints(std::vector<CCompPt>& points);
    using IGDTClosedSlot::GetAxisEndPoints;

    // The axis: through the centre along the normal.
    CLine GetNominalAxis() override;
    CLine GetActualAxis() override;
    bool GetAxisEndPoints(CPoint& first, CPoint& second) override;
    CLine SimulateAxis(const CVector& u) override;

    // The centre line along the length axis.
    bool GetNominalLine(CLine& line) override { return CentreLine(GetNominalSlot(), line); }
    bool GetActualLine(CLine& line) override { return CentreLine(GetActualSlot(), line); }
    // The plane of the slot.
    bool GetNominalPlane(CPlane& plane) override { return SlotPlane(GetNominalSlot(), plane); }
    bool GetActualPlane(CPlane& plane) override { return SlotPlane(GetActualSlot(), plane); }

    // What the profile and composite-position supports judge.
    std::vector<CCompPt> ProfilePoints() { return GetComparisonPoints(); }
    bool HasNominalShape() { return GetNominalSlot().IsValid(); }
    bool HasActualShape() { return GetActualSlot().IsValid(); }
    // What the symmetry support judges: the centre of the actual or nominal slot, twice.
    bool SymmetryEnds(bool actual, CPoint& first, CPoint& second)
    {
        return GetAxisEndPoints(actual ? GetActualSlot() : GetNominalSlot(), 0, first, second);
    }
    // The nominal centre and the direction across the width: unit(length axis x normal).
    bool NominalSymmetryAlignment(CPoint& point, CVector& direction);

private:
    static bool CentreLine(const CClosedSlot& slot, CLine& line);
    static bool SlotPlane(const CClosedSlot& slot, CPlane& plane);
    std::vector<CPoint> ProjectedMeasuredPoints();

    CSlotSizeSupport<CGDTClosedSlot, GDTIds::WidthType> m_width{*this};
    CSlotLengthSupport<CGDTClosedSlot> m_length{*this};
    CDatumLabelSupport<CGDTClosedSlot> m_datum{*this};
    CClosedSlotPositionSupport m_position{*this};
    CShapeCompositePositionSupport<CGDTClosedSlot> m_compositePosition{*this};
    CShapeLineProfileSupport<CGDTClosedSlot> m_lineProfile{*this};
    CShapeSurfaceProfileSupport<CGDTClosedSlot> m_surfaceProfile{*this};
    CShapeCompositeLineProfileSupport<CGDTClosedSlot> m_compositeLineProfile{*this};
    CShapeCompositeSurfaceProfileSupport<CGDTClosedSlot> m_compositeSurfaceProfile{*this};
    CClosedSlotConcentricitySupport m_concentricity{*this};
    CShapeSymmetrySupport<CGDTClosedSlot> m_symmetry{*this};
    CCorTolSupport<CGDTClosedSlot> m_corTol{*this};
    CSurfaceFinishSupport<CGDTClosedSlot> m_surfaceFinish{*this};
    CBetweenSupports<CGDTClosedSlot> m_between{*this};
};
} // namespace GDTAnalysis
