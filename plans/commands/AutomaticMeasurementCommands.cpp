// Plan commands that measure the points of a nominal group one after another with an instrument, measure
// along the vectors of a vector group, and measure a nominal circle as a named point.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/BuildWrapper.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Circle.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPGeomCircle.h"
#include "olmarek/packets/VXIPGroupTarget.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

// "Auto Measure Points": the streamlined walk through the nominal group posts the step's outcome when it
// closes (by itself after the last point in a plan run that is not manual); with "Show Dialog?" the
// automatic measurement window opens instead and the step succeeds when the operator closes it.
int CTDoc::MPAutoMeasurePoints(MPStep& step)
{
    InstrumentRef instrument;
    Instrument* measuring = InstrumentFromIndexArgument(*this, step, 0, &instrument);
    if (!measuring)
        return 0;
    BlobRef nominals;
    if (!NominalGroupArgument(*this, step, 1, nominals))
        return 0;
    CString actuals;
    Collection* collection = ActualsGroupArgument(*this, step, 2, TRUE, actuals);
    auto* showDialog = collection ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    if (!showDialog || !InstrumentCanAnswer(*this, step, *measuring))
        return 0;
    if (showDialog->m_value) {
        MPResult pending;
        pending.SetCode(2604);
        pending.SetStepIndex(int(step.m_stepIndex));
        SetMPResult(pending);
        BuildWrapper& wrapper = GetBuildWrapper();
        wrapper.m_instrument = instrument;
        wrapper.m_nominalGroup = nominals;
        wrapper.m_strDataCollection = collection->GetName();
        wrapper.m_strDataGroup = actuals;
        wrapper.ShowDialog();
        return 1;
    }
    if (!StartStreamAutoMeasure(instrument, nominals, actuals, int(step.m_stepIndex), collection)) {
        step.ReportFailure();
        return 0;
    }
    return 1;
}

// "Auto-Measure Vectors": the multi-measure window measures along each vector into the result group
// (named with "*" appended while taken) and reports the step when it ends. While another multi-measure
// runs, this step fails rather than wait on a window that reports another step.
int CTDoc::MPAutoMeasureVectors(MPStep& step)
{
    InstrumentRef instrument;
    if (!InstrumentFromIndexArgument(*this, step, 0, &instrument))
        return 0;
    auto* vectorsName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    if (!vectorsName)
        return 0;
    BlobRef vectors;
    if (!FindObject(vectorsName->m_value.m_collection, vectorsName->m_value.m_object, RUNTIME_CLASS(VectorContainer),
                    vectors)) {
        CString text;
        text.Format("%s %s %s", BKWLang.Get("Vector group").GetString(), vectorsName->m_value.m_object.GetString(),
                    BKWLang.Get("not found").GetString());
        return FailStep(*this, step, text);
    }
    CString actuals;
    Collection* collection = ActualsGroupArgument(*this, step, 2, FALSE, actuals);
    auto* project = collection ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    auto* angle = project ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    auto* high = angle ? step.GetArgumentAs<MPArgReturnDouble>(5, 101) : nullptr;
    auto* low = high ? step.GetArgumentAs<MPArgReturnDouble>(6, 101) : nullptr;
    if (!low)
        return 0;
    if (!StartMultiMeasure(vectors, instrument, actuals, true, project->m_value != 0, angle->m_value, high->m_value,
                           low->m_value, int(step.m_stepIndex), collection))
        return StepFailedWithoutText(step);
    return 1;
}

// "Measure Nominal Feature": the interface program measures the circle as the named point (the name
// raised once when that point exists) and reports the step. Packets that cannot be sent (the link is down)
// fail the step at once.
int CTDoc::MPMeasureNominalFeature(MPStep& step)
{
    InstrumentRef reference;
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0, &reference);
    auto* featureName = instrument ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197) : nullptr;
    if (!featureName)
        return 0;
    BlobRef found;
    if (!FindObject(featureName->m_value.m_collection, featureName->m_value.m_object, RUNTIME_CLASS(Blob), found))
        return FailStep(*this, step, NotFoundText("Unable to locate feature", featureName->m_value.m_object));
    auto* point = step.GetArgumentAs<MPArgReturnPointName>(2, 142);
    if (!point)
        return 0;
    if (!point->m_value.IsValid())
        return FailStep(*this, step, BKWLang.Get("Blank Group or Target Names Not Allowed!"));
    if (FindTarget(point->m_value.m_collection, point->m_value.m_group, point->m_value.m_target))
        StringHelper::IncrementName(point->m_value.m_target);
    auto* circle = dynamic_cast<Circle*>(GetDatabase().GetBlob(found));
    if (!circle)
        return FailStep(*this, step, BKWLang.Get("This mode currently only accepts circles."));

    const double unitsToInches = UnitsToInchesFactor();
    VXIPGroupTarget names;
    names.m_group = point->m_value.m_group;
    names.m_target = point->m_value.m_target;
    VXIPGeomCircle feature;
    feature.m_name = circle->GetName();
    feature.m_transform = instrument->GetPlacement().GetInverse() * circle->GetTransform();
    feature.m_transform.Scale(unitsToInches);
    feature.m_radius = circle->m_radius * unitsToInches;
    InstQuickSock& link = instrument->GetQuickSock();
    if (!link.SendPacket(names) || !link.SendPendingStep(step.m_stepIndex) || !link.SendPacket(feature))
        return StepFailedWithoutText(step);
    return 1;
}

namespace
{

const MPCommandRegistration autoMeasurePoints(2604, &DocumentMember<&CTDoc::MPAutoMeasurePoints>);
const MPCommandRegistration autoMeasureVectors(2606, &DocumentMember<&CTDoc::MPAutoMeasureVectors>);
const MPCommandRegistration measureNominalFeature(2645, &DocumentMember<&CTDoc::MPMeasureNominalFeature>);

} // namespace
