#include "gdtengine/model/Feature.h"

#include "gdtengine/model/Ellipse.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/model/GDTPart.h"
#include "gdtengine/model/SimpleCircle.h"
#include "gdtengine/model/SimpleClosedSlot.h"
#include "gdtengine/model/SimpleCylinder.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/model/Slots.h"

namespace GDTAnalysis
{

namespace
{
constexpr int NoSubFeature = 8;
constexpr int NoNominalDefinition = 9;
constexpr int WrongSubFeatureKind = 11;

bool IsActual(int modeA, int modeB)
{
    return modeA == 1 && modeB == 1;
}
} // namespace

IGDTFeature::IGDTFeature()
{
    OfferToPart(*this, true);
}

IGDTFeature::IGDTFeature(const IGDTFeature& other) : IGDTObject(other)
{
    OfferToPart(*this, true);
}

IGDTFeature* AsFeature(IGDTObject* obj)
{
    void* out = nullptr;
    return obj && obj->QueryInterface(GDTIds::Feature, &out) ? static_cast<IGDTFeature*>(out) : nullptr;
}

std::vector<IGDTObject*> IGDTFeature::LinksAnswering(int id)
{
    std::vector<IGDTObject*> found;
    for (IGDTObject* link : GetLinks())
    {
        void* out = nullptr;
        if (!link->IsExcluded() && link->QueryInterface(id, &out) && out)
            found.push_back(link);
    }
    return found;
}

std::vector<IGDTObject*> IGDTFeature::GetAnnotations()
{
    return LinksAnswering(GDTIds::Annotation);
}

std::vector<IGDTObject*> IGDTFeature::GetLinkedFeatures()
{
    return LinksAnswering(GDTIds::Feature);
}

void* IGDTFeature::SubInterface(IGDTObject* subFeature, int id)
{
    if (!subFeature)
    {
        GetErrorList()->emplace_back(NoSubFeature, GetName());
        return nullptr;
    }
    void* out = nullptr;
    if (!subFeature->QueryInterface(id, &out) || !out)
    {
        GetErrorList()->emplace_back(WrongSubFeatureKind, subFeature->GetName(), GetName());
        return nullptr;
    }
    return out;
}

namespace
{
void SolveIfNeeded(IGDTObject* subFeature)
{
    IGDTFeature* feature = AsFeature(subFeature);
    if (feature && !feature->IsSolved())
        feature->Solve();
}
} // namespace

bool IGDTFeature::ReduceToPoint(int modeA, IGDTObject* subFeature, int modeB, CPoint& point, CUnitVector& direction)
{
    auto* reducible = static_cast<ISupportPointReducible*>(SubInterface(subFeature, GDTIds::PointReducible));
    if (!reducible)
        return false;
    if (IsActual(modeA, modeB))
    {
        SolveIfNeeded(subFeature);
        return reducible->GetActualPoint(point, direction);
    }
    if (reducible->GetNominalPoint(point, direction))
        return true;
    GetErrorList()->emplace_back(NoNominalDefinition, GetName());
    return false;
}

bool IGDTFeature::ReduceToLine(int modeA, IGDTObject* subFeature, int modeB, CLine& line)
{
    auto* reducible = static_cast<ISupportLineReducible*>(SubInterface(subFeature, GDTIds::LineReducible));
    if (!reducible)
        return false;
    if (IsActual(modeA, modeB))
    {
        SolveIfNeeded(subFeature);
        return reducible->GetActualLine(line);
    }
    if (reducible->GetNominalLine(line))
        return true;
    GetErrorList()->emplace_back(NoNominalDefinition, GetName());
    return false;
}

bool IGDTFeature::ReduceToPlane(int modeA, IGDTObject* subFeature, int modeB, CPlane& plane)
{
    auto* reducible = static_cast<ISupportPlaneReducible*>(SubInterface(subFeature, GDTIds::PlaneReducible));
    if (!reducible)
        return false;
    if (IsActual(modeA, modeB))
    {
        SolveIfNeeded(subFeature);
        return reducible->GetActualPlane(plane);
    }
    if (reducible->GetNominalPlane(plane))
        return true;
    GetErrorList()->emplace_back(NoNominalDefinition, GetName());
    return false;
}

template <class Shape, class Simple>
bool IGDTFeature::ReduceToShape(int modeA, IGDTObject* subFeature, int modeB, int id, Shape& shape,
                                Shape (Simple::*nominal)(), Shape (Simple::*fitted)())
{
    auto* simple = static_cast<Simple*>(SubInterface(subFeature, id));
    if (!simple)
        return false;
    if (IsActual(modeA, modeB))
    {
        SolveIfNeeded(subFeature);
        shape = (simple->*fitted)();
        return true;
    }
    shape = (simple->*nominal)();
    if (shape.IsValid())
        return true;
    GetErrorList()->emplace_back(NoNominalDefinition, GetName());
    return false;
}

bool IGDTFeature::ReduceToCone(int modeA, IGDTObject* subFeature, int modeB, CCone& cone)
{
    return ReduceToShape<CCone, IGDTSimpleShape<CCone>>(modeA, subFeature, modeB, GDTIds::SimpleCone, cone);
}

bool IGDTFeature::ReduceToCylinder(int modeA, IGDTObject* subFeature, int modeB, CCylinder& cylinder)
{
    return ReduceToShape<CCylinder, IGDTSimpleCylinder>(modeA, subFeature, modeB, GDTIds::SimpleCylinder, cylinder,
                                                         &IGDTSimpleCylinder::GetNominalCylinder,
                                                         &IGDTSimpleCylinder::GetActualCylinder);
}

bool IGDTFeature::ReduceToSphere(int modeA, IGDTObject* subFeature, int modeB, CSphere& sphere)
{
    return ReduceToShape<CSphere, IGDTSimpleShape<CSphere>>(modeA, subFeature, modeB, GDTIds::SimpleSphere, sphere);
}

bool IGDTFeature::ReduceToCircle(int modeA, IGDTObject* subFeature, int modeB, CCircle& circle)
{
    return ReduceToShape<CCircle, IGDTSimpleCircle>(modeA, subFeature, modeB, GDTIds::SimpleCircle, circle,
                                                     &IGDTSimpleCircle::GetNominalCircle,
                                                     &IGDTSimpleCircle::GetActualCircle);
}

bool IGDTFeature::ReduceToEllipse(int modeA, IGDTObject* subFeature, int modeB, CEllipse& ellipse)
{
    return ReduceToShape<CEllipse, IGDTSimpleShape<CEllipse>>(modeA, subFeature, modeB, GDTIds::SimpleEllipse,
                                                               ellipse);
}

bool IGDTFeature::ReduceToClosedSlot(int modeA, IGDTObject* subFeature, int modeB, CClosedSlot& slot)
{
    return ReduceToShape<CClosedSlot, IGDTSimpleClosedSlot>(modeA, subFeature, modeB, GDTIds::SimpleClosedSlot, slot,
                                                            &IGDTSimpleClosedSlot::GetNominalSlot,
                                                            &IGDTSimpleClosedSlot::GetActualSlot);
}
} // namespace GDTAnalysis
