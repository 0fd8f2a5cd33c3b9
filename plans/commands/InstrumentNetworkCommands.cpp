// Plan command that places several instruments at once by solving their measurement network, with the
// network dialog shown on request or when a tolerance is exceeded.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <cmath>

namespace
{

// When "Show Tarvo Dialog" opens the dialog; any other text than its three choices never does.
struct NetworkDialogChoice {
    bool always = false;
    bool onViolation = false;
};

NetworkDialogChoice ReadNetworkDialogChoice(const CString& text)
{
    NetworkDialogChoice choice;
    if (StringHelper::NameCompare(text, "Yes"))
        choice.always = true;
    else if (StringHelper::NameCompare(text, "On Tolerance Violation"))
        choice.onViolation = true;
    return choice;
}

bool ExceedsNetworkTolerance(double value, double tolerance)
{
    return tolerance > 0.0 && std::fabs(value) > std::fabs(tolerance);
}

} // namespace

// "Locate Instruments (Tarvo)": solves the network of the instruments (and the nominal group) unattended,
// writes the residual figures, and lets the operator review the network in its dialog when asked.
int CTDoc::MPLocateInstrumentsByNetwork(MPStep& step)
{
    BKWObArray<InstrumentRef> instruments;
    bool someFound = false;
    bool someMissing = false;
    if (!step.GetInstrumentList(0, instruments, someFound, someMissing))
        return FailStep(*this, step, BKWLang.Get("Error reading Instrument List Argument"));
    if (!someFound || instruments.GetSize() == 0)
        return FailStep(*this, step, BKWLang.Get("No Instruments Found"));

    auto* nominalName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    if (!nominalName)
        return 0;
    BlobRef nominals;
    CString nominalObject = nominalName->m_value.m_object;
    const bool hasNominals = !nominalObject.Trim().IsEmpty();
    if (hasNominals && !FindObject(nominalName->m_value.m_collection, nominalName->m_value.m_object,
                                   RUNTIME_CLASS(Container), nominals))
        return FailStep(*this, step, NotFoundText("Unable to locate Nominal Group", nominalName->m_value.m_object));

    CString outputName;
    Collection* output = ActualsGroupArgument(*this, step, 2, FALSE, outputName);
    if (!output)
        return 0;
    auto* autoReject = step.GetArgumentAs<MPArgReturnBool>(3, 104);
    if (!autoReject)
        return 0;
    MPArgReturn* dialogValue = nullptr;
    if (!step.GetArgument(4, 356, dialogValue))
        return 0;
    auto* dialogText = dynamic_cast<MPArgReturnString*>(dialogValue);
    const NetworkDialogChoice dialog = ReadNetworkDialogChoice(dialogText ? dialogText->m_value : CString());

    double rms = 0.0;
    double largest = 0.0;
    if (!LocateInstrumentsByNetwork(autoReject->m_value != 0, false, outputName, instruments, rms, largest,
                                    hasNominals ? &nominals : nullptr, output))
        return FailStep(*this, step, BKWLang.Get("Error establishing instrument network"));

    auto* rmsTolerance = step.GetArgumentAs<MPArgReturnDouble>(5, 101);
    if (!rmsTolerance)
        return 0;
    auto* largestTolerance = step.GetArgumentAs<MPArgReturnDouble>(6, 101);
    if (!largestTolerance)
        return 0;
    DeferUpdateAll();
    auto* rmsResult = step.GetArgumentAs<MPArgReturnDouble>(7, 101);
    if (!rmsResult)
        return 0;
    rmsResult->m_value = rms;
    auto* largestResult = step.GetArgumentAs<MPArgReturnDouble>(8, 101);
    if (!largestResult)
        return 0;
    largestResult->m_value = largest;

    const bool violated = ExceedsNetworkTolerance(rms, rmsTolerance->m_value) ||
                          ExceedsNetworkTolerance(largest, largestTolerance->m_value);
    if (dialog.always || (dialog.onViolation && violated)) {
        if (!outputName.IsEmpty()) {
            BlobIndex group;
            if (output->GetBlobs().FindGroup(outputName, group))
                GetDatabase().RemoveBlob(BlobRef(output->GetRef(), group));
        }
        double reviewedRms = 0.0;
        double reviewedLargest = 0.0;
        if (!LocateInstrumentsByNetwork(false, true, outputName, instruments, reviewedRms, reviewedLargest,
                                        hasNominals ? &nominals : nullptr, output))
            return FailStep(*this, step, BKWLang.Get("Error establishing instrument network"));
    }
    if (someMissing) {
        step.ReportPartialSuccess();
        return 1;
    }
    return StepSucceeded(step);
}

namespace
{

const MPCommandRegistration locateByNetwork(2650, &DocumentMember<&CTDoc::MPLocateInstrumentsByNetwork>);

} // namespace
