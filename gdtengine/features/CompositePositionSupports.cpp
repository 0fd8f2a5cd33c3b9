/*
 * Checks and evaluates composite position tolerances for circles, cylinders and patterns. The
 * circle and cylinder supports make sure that a nominal and an actual shape exist before passing
 * the tolerance to CFittingGDT, while the pattern support checks and prepares through copies of
 * the tolerance made for its members.
 */
#include "gdtengine/features/CompositePositionSupports.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CirclePositionSupport.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PatternMemberCopies.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PositionTolerance.h"

namespace GDTAnalysis
{

namespace
{
constexpr int CompositeIncompleteDefinition = 27;
constexpr int InvalidCompositeFeature = 55;

// Gives null for an annotation of another kind, which callers must test before use.
IGDTCompositePosition* AsComposite(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTCompositePosition>(tolerance, GDTIds::CompositePositionType);
}
} // namespace

// Interface queries and the type go to the owning feature, so a caller holding the support can
// reach the feature's other interfaces. The cylinder support does the same.
bool CCircleCompositePositionSupport::QueryInterface(int id, void** out)
{
    return m_owner.QueryInterface(id, out);
}

int CCircleCompositePositionSupport::GetTypeId()
{
    return m_owner.GetTypeId();
}

bool CCircleCompositePositionSupport::Check(IGDTAnnotation* annotation)
{
    IGDTCompositePosition* tolerance = AsComposite(annotation);
    return tolerance && CheckCirclePosition(m_owner, *tolerance, false);
}

bool CCircleCompositePositionSupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTCompositePosition* tolerance = AsComposite(annotation);
    if (!tolerance)
        return false;
    // The circle is refitted when its actual shape is invalid, whereas the cylinder below relies
    // on its solved flag. In both, the shapes are tested again afterwards because the solve may
    // fail.
    if (!m_owner.GetActualCircle().IsValid())
        m_owner.Solve();
    if (!m_owner.GetActualCircle().IsValid() || !m_owner.GetNominalCircle().IsValid()) {
        GetErrorList()->emplace_back(CompositeIncompleteDefinition, m_owner.GetName());
        tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (fitting.EvaluateCompositePosition(tolerance))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}

bool CCylinderCompositePositionSupport::QueryInterface(int id, void** out)
{
    return m_owner.QueryInterface(id, out);
}

int CCylinderCompositePositionSupport::GetTypeId()
{
    return m_owner.GetTypeId();
}

// The rules are those of the cylinder's plain position support, which receives the composite
// tolerance itself; a cylinder without that support fails the check.
bool CCylinderCompositePositionSupport::Check(IGDTAnnotation* tolerance)
{
    ISupportGDTPosition* position = PositionSupportOf(&m_owner);
    return AsComposite(tolerance) && position && position->Check(tolerance);
}

bool CCylinderCompositePositionSupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTCompositePosition* tolerance = AsComposite(annotation);
    if (!tolerance)
        return false;
    if (!m_owner.IsSolved())
        m_owner.Solve();
    if (!m_owner.GetActualCylinder().IsValid() || !m_owner.GetNominalCylinder().IsValid()) {
        GetErrorList()->emplace_back(CompositeIncompleteDefinition, m_owner.GetName());
        tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (fitting.EvaluateCompositePosition(tolerance))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}

bool CPatternCompositePositionSupport::Check(IGDTAnnotation* tolerance)
{
    // The member test comes first, so no copies are made for a pattern that fails it.
    return HasMembersFor(Pattern(), tolerance) &&
           OnMemberCopies<CGDTCompositePosition>(Pattern(), tolerance, GDTIds::PositionType,
                                                 InvalidCompositeFeature,
                                                 [](CGDTCompositePosition& copy) { return copy.Validate(); });
}

bool CPatternCompositePositionSupport::Prepare(IGDTAnnotation* tolerance, int a, int b)
{
    // An empty pattern has nothing to prepare and passes, although Evaluate returns false for it.
    if (Pattern().GetSubFeatures().empty())
        return true;
    return OnMemberCopies<CGDTCompositePosition>(Pattern(), tolerance, GDTIds::PositionType,
                                                 InvalidCompositeFeature,
                                                 [&](CGDTCompositePosition& copy) { return copy.Prepare(a, b); });
}

bool CPatternCompositePositionSupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTCompositePosition* tolerance = AsComposite(annotation);
    if (!tolerance || Pattern().GetSubFeatures().empty())
        return false;
    CFittingGDT fitting;
    // Unlike Check and Prepare, this passes on the original tolerance, so the pattern is evaluated
    // in one call.
    return fitting.EvaluateCompositePosition(tolerance);
}
} // namespace GDTAnalysis
