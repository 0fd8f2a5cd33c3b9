#pragma once
// How a B-spline curve is made from picked points: through them or nearest them with a number of
// control points, open or closed, in which order the points are taken, whether a gap ends the list
// and which points too close to the one before are skipped. Lengths are in the job's unit while the
// dialog edits them; the settings file holds them in inches. BSFitUtility orders a pick list by them.
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"

class BSFitOptions : public CObject
{
    DECLARE_SERIAL(BSFitOptions)
public:
    // Ordering methods; the projection onto a fitted curve is offered by no control.
    enum Ordering { SelectionOrder = 0, ClosestNeighbours = 1, ClosestNeighboursAhead = 2, ProjectOntoFit = 3 };
    static constexpr BYTE kVersion = 2;

    BSFitOptions() = default;
    ~BSFitOptions() override = default;

    virtual void CopyFrom(const BSFitOptions& other);
    // "B-Spline Fit Options" on these options: 1 on OK (options replaced), else 0.
    virtual int EditOptions();
    // Version byte, then the fields in order; the control point count from version 1 and the two
    // ignore fields from version 2 on, older records leaving them as they were.
    void Serialize(CArchive& ar) override;

    int fitWithControlPoints = 0;
    int openCurve = 1;
    int orderingMode = SelectionOrder;
    int terminationMode = 0;
    double maxGap = 0.0;
    double reservedValue = 10.0;
    int fitControlPoints = 8;
    int ignoreClosePoints = 0;
    double ignoreDistance = 0.0;
};

class BSFitUtility : public CObject
{
public:
    // Neither list nor options are owned; positions are looked up in the current job.
    BSFitUtility(BKWObArray<TargetRef>& source, const BSFitOptions& options);

    // Moves the source list's points into ordered by the ordering method (the source list is left
    // empty), dropping points past a gap that ends the list and points too close to the one before;
    // removed = the number dropped. False, nothing changed, for a method other than 0, 1 and 2.
    bool OrderPoints(BKWObArray<TargetRef>& ordered, int& removed);

private:
    Vector PositionOf(const TargetRef& point) const;
    void InSelectionOrder(BKWObArray<TargetRef>& points) const;
    void ByClosestNeighbours(BKWObArray<TargetRef>& points, bool ahead) const;

    BKWObArray<TargetRef>* sourceList;
    const BSFitOptions* fitOptions;
};
