// Plan command "Do Relationship Fit": moves objects and instruments rigidly to minimise the
// relationships of one collection, headless or through the fit dialog.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "fitting/FitDOFOpts.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "relationships/RelFitWrapper.h"
#include "relationships/RelationshipWrapper.h"

int CTDoc::MPRelationshipFit(MPStep& step)
{
    // The collection's name is read as text.
    auto* collectionName = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!collectionName)
        return 0;
    CollectionRef collection;
    if (!GetDatabase().FindCollection(collectionName->m_value, collection))
        return StepFailedWithoutText(step);
    RelationshipWrapper& relationships = GetDatabase().GetCollection(collection)->GetRelationships();

    BKWObArray<BlobRef> objects;
    BKWObArray<InstrumentRef> instruments;
    bool objectFound = false, objectMissing = false, instrumentFound = false, instrumentMissing = false;
    if (!step.GetObjectNameList(1, objects, objectFound, objectMissing))
        return FailStep(*this, step, BKWLang.Get("Error reading Object List Argument"));
    if (!step.GetInstrumentList(2, instruments, instrumentFound, instrumentMissing))
        return FailStep(*this, step, BKWLang.Get("Error reading Instrument List Argument"));
    if (!objectFound && !instrumentFound)
        return FailStep(*this, step, BKWLang.Get("No Objects And / Or Instruments Found"));

    auto* direct = step.GetArgumentAs<MPArgReturnBool>(3, 104);
    auto* motion = direct ? step.GetArgumentAs<MPArgReturnFitDOFOptions>(4, 355) : nullptr;
    auto* useDialog = motion ? step.GetArgumentAs<MPArgReturnBool>(5, 104) : nullptr;
    if (!useDialog)
        return 0;
    const FitDOFOpts options(motion->m_value);
    Transform result;
    if (!useDialog->m_value) {
        RelFitWrapper fit(*this, relationships, objects, instruments);
        const BYTE* f = options.m_flags;
        fit.SetDegreesOfFreedom(f[FitDOFOpts::allowX], f[FitDOFOpts::allowY], f[FitDOFOpts::allowZ],
                                f[FitDOFOpts::allowRx], f[FitDOFOpts::allowRy], f[FitDOFOpts::allowRz],
                                f[FitDOFOpts::rotateAboutCentroid]);
        if (!fit.Fit(direct->m_value != 0)) {
            // Nothing moved; the items leave their move as they began it.
            fit.RestoreStartState();
            return StepFailedWithoutText(step);
        }
        fit.Accept();
        result = fit.GetMotionInRotationFrame();
        DeferViewUpdate();
    } else if (!relationships.RunFitDialog(objects, instruments, &options, &result)) {
        return StepFailedWithoutText(step);
    }
    auto* output = step.GetArgumentAs<MPArgReturnTransform>(6, 109);
    if (!output)
        return 0;
    output->m_value = result;
    if (objectMissing || instrumentMissing)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

namespace
{
const MPCommandRegistration relationshipFit(2892, &DocumentMember<&CTDoc::MPRelationshipFit>);
const MPCommandRegistration relationshipFitInCollection(2889, &DocumentMember<&CTDoc::MPRelationshipFit>);
} // namespace
