#pragma once
// One tube of a pipe-to-pipe relationship: its diameters, the region along its axis where it may be
// cut, the cut the relationship proposes and the cut applied to it. The tube's axis is the z axis of
// its object's placement; both cuts are kept in the object's own coordinates, so they move with it.
#include "olmarek/GenVec.h"
#include "olmarek/Transform.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>

class Blob;
class CTDoc;
class CTView;
class RelPipeToPipe;

// The error measures of the last cut evaluated for a tube.
class PipeSegmentErrors : public CObject
{
public:
    void Clear() { Offset = Align = Beyond = 0.0; }

    // Distance of the cut plane's origin from the tube axis, across the axis.
    double Offset = 0.0;
    // Axial spread of the cut across the outer radius caused by its tilt.
    double Align = 0.0;
    // The axial and the radial out-of-material violations together.
    double Beyond = 0.0;
};

class PipeSegment : public CObject
{
    DECLARE_SERIAL(PipeSegment)
public:
    static constexpr BYTE kVersion = 1;
    static constexpr int kResidualCount = 7;

    // Owner null and the second side; the values come from the record read next.
    PipeSegment();
    // A new tube of the relationship with the default dimensions.
    PipeSegment(RelPipeToPipe* owner, bool firstSide);
    // Everything of the source, owner and side included, with an error record of its own.
    PipeSegment(const PipeSegment& other);
    // The dimensions, both flags and both cuts; not errors, owner or side.
    PipeSegment& operator=(const PipeSegment& other);
    ~PipeSegment() override;

    void SetOwner(RelPipeToPipe* owner, bool firstSide);
    bool IsFirstSide() const { return m_firstSide; }
    RelPipeToPipe* GetOwner() const { return m_owner; }

    // The relationship's first object for the first side, else its second.
    Blob* GetObject() const;
    Transform GetObjectTransform() const;
    CString GetObjectName() const;
    bool IsObjectShown() const;

    // Version byte 1, the diameters, begin and end; then both flags (32-bit) and both cuts.
    void Serialize(CArchive& ar) override;
    // Diameters, cut region and both cuts' translations times the factor.
    void Scale(double factor);

    // The world cut: the applied one, else a valid proposal; false (out untouched) without either.
    bool GetCutTransform(Transform& out) const;
    // False without a valid proposal, or when the operator keeps an existing cut.
    bool ApplyProposedCut();
    // The cut onto a frame's world placement.
    void ApplyFrameCut(const Transform& frame);
    // False when the tube is not cut; the applied cut's transform stays as it was.
    bool RemoveCut();

    // The errors of a world cut plane (z axis = plane normal) for this tube against the other one:
    // errors filled and seven residuals (offset x, offset y, tilt x, tilt y, centre, axial
    // violation, radial violation); true when the cut is feasible (Beyond not above 0).
    bool ComputeCutErrors(const Transform& cutWorld, const PipeSegment& other, PipeSegmentErrors& errors,
                          GenVec& residuals) const;

    // The 3-D view: the tube over its cut region and the cut marker.
    void Draw(CTView* view);
    // The stippled square with its diagonals on the cut, when there is one.
    void DrawCutMarker(CTView* view);

    // "Pipe Segment Properties"; true on OK.
    bool EditDimensions();
    // "Pipe Cut Properties"; true on OK (the dialog closes with "Done", so callers refresh anyway).
    bool EditCut();

    CString GetDimensionsText() const;
    CString GetCutStatusText() const;

    PipeSegmentErrors& GetErrors() { return *m_errors; }
    const PipeSegmentErrors& GetErrors() const { return *m_errors; }

    double m_innerDiameter = 30.0;
    double m_outerDiameter = 40.0;
    double m_begin = 3.0;
    double m_end = 10.0;
    LONG m_proposalValid = 0;
    Transform m_proposedCut;
    LONG m_cutApplied = 0;
    Transform m_appliedCut;

    // The job of the owner relationship (the current job without one).
    CTDoc* GetDocument() const;

private:
    std::unique_ptr<PipeSegmentErrors> m_errors;
    RelPipeToPipe* m_owner = nullptr;
    bool m_firstSide = false;
};
