// "Run Crib Sheet": opens a crib sheet's window bound to an instrument of its collection; the step ends,
// successfully, when the operator closes the window. A headless run has no operator to work through the
// sheet: the step fails there instead of waiting for ever.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/CribSheet.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/cribsheets/CribSheetProcessHandler.h"
#include "instruments/cribsheets/CribWrapper.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/ui/ConsoleUiHost.h"

int CTDoc::MPRunCribSheet(MPStep& step)
{
    auto* collectionName = step.GetArgumentAs<MPArgReturnString>(0, 139);
    if (!collectionName)
        return 0;
    CollectionArray& database = GetDatabase();
    CollectionRef collection = database.GetActiveCollectionRef();
    if (!collectionName->m_value.IsEmpty() && !database.FindCollection(collectionName->m_value, collection))
        return StepFailedWithoutText(step);
    auto* sheetName = step.GetArgumentAs<MPArgReturnString>(1, 139);
    auto* number = sheetName ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    if (!number)
        return 0;
    // The instrument is the one of that number in the named collection.
    const InstrumentRef instrument(collection, InstrumentIndex(int(number->m_value)));
    if (!database.IsValidInstrumentRef(instrument))
        return StepFailedWithoutText(step);
    CribSheet* sheet = nullptr;
    if (!CribSheetProcessHandler::FindByName(*database.GetCollection(collection), sheetName->m_value, sheet) ||
        dynamic_cast<platform::ConsoleUiHost*>(&platform::UiHost::Get()))
        return StepFailedWithoutText(step);
    CribWrapper& wrapper = sheet->GetWrapper();
    wrapper.OpenDialog(false);
    wrapper.SetPlanStep(step.m_stepIndex);
    wrapper.SetInstrument(instrument, true);
    return 1;
}

namespace CribSheetCommands
{

const MPCommandRegistration runCribSheet(6100, &DocumentMember<&CTDoc::MPRunCribSheet>);

} // namespace CribSheetCommands
