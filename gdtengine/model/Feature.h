#pragma once

#include "gdtengine/model/GDTObject.h"
#include "gdtengine/model/Plane.h"
#include "gdtengine/model/Shapes.h"

#include <vector>

namespace GDTAnalysis
{

class CEllipse;
class CClosedSlot;

// Base of every feature: the solved flag, the fit, and the queries for its tolerances and dependents.
class IGDTFeature : public IGDTObject
{
public:
    IGDTFeature();
    // A copy is never solved.
    IGDTFeature(const IGDTFeature& other);

    // Fits the feature from its measured data and sets the solved flag.
    virtual bool Solve() = 0;
    // The tolerances and datum labels attached to this feature.
    virtual std::vector<IGDTObject*> GetAnnotations();
    // The features that refer to this one (for example a pattern holding it).
    virtual std::vector<IGDTObject*> GetLinkedFeatures();
    virtual std::vector<IGDTObject*> GetComponentFeatures() { return {}; }

    bool IsSolved() const { return m_solved; }

    // Reductions of a sub-feature to a simpler shape: modeA = modeB = 1 asks for the fitted
    // shape, anything else for the nominal one. Failures append an error record.
    bool ReduceToPoint(int modeA, IGDTObject* subFeature, int modeB, CPoint& point, CUnitVector& direction);
    bool ReduceToLine(int modeA, IGDTObject* subFeature, int modeB, CLine& line);
    bool ReduceToPlane(int modeA, IGDTObject* subFeature, int modeB, CPlane& plane);
    bool ReduceToCone(int modeA, IGDTObject* subFeature, int modeB, CCone& cone);
    bool ReduceToCylinder(int modeA, IGDTObject* subFeature, int modeB, CCylinder& cylinder);
    bool ReduceToSphere(int modeA, IGDTObject* subFeature, int modeB, CSphere& sphere);
    bool ReduceToCircle(int modeA, IGDTObject* subFeature, int modeB, CCircle& circle);
    bool ReduceToEllipse(int modeA, IGDTObject* subFeature, int modeB, CEllipse& ellipse);
    bool ReduceToClosedSlot(int modeA, IGDTObject* subFeature, int modeB, CClosedSlot& slot);

protected:
    void SetSolved(bool solved) { m_solved = solved; }

private:
    std::vector<IGDTObject*> LinksAnswering(int id);
    // Finds the interface `id` of the sub-feature, appending errors 8 or 11 when it is missing.
    void* SubInterface(IGDTObject* subFeature, int id);
    // The nominal or the fitted shape of the sub-feature's simple interface `id`.
    template <class Shape, class Simple>
    bool ReduceToShape(int modeA, IGDTObject* subFeature, int modeB, int id, Shape& shape,
                       Shape (Simple::*nominal)() = &Simple::GetNominalGeometry,
                       Shape (Simple::*fitted)() = &Simple::GetFittedGeometry);

    bool m_solved = false;
};

// A feature's solve state is read by callers that hold only an IGDTObject.
IGDTFeature* AsFeature(IGDTObject* obj);
} // namespace GDTAnalysis
