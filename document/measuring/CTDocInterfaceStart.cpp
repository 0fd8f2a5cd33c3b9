// CTDoc: Instrument > Run Interface Module and Connect: the picked instrument's interface program
// started so that it connects back.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"

namespace
{
// Files the command's handler at load time, to be run once the instrument has been picked.
const bool g_runInterfaceBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentRunInterfaceModuleAndConnect",
                              [](SelectionBodyCall& call) { call.doc.RunInterfaceFromSelection(); });
    return true;
}();
} // namespace

// The count is checked before pick 0 is read, and the cast gives null if that pick is not an
// instrument, in which case nothing is started.
void CTDoc::RunInterfaceFromSelection()
{
    const SelectionWrapper& selection = *m_pSelection;
    const auto* instrument =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(0)) : nullptr;
    // A copy is passed, so the launch does not depend on the selection's own entry.
    if (instrument)
        RunInterface(InstrumentRef(*instrument));
}

// Returns 0 for a reference the database does not accept, otherwise whatever LaunchInterface
// returns.
int CTDoc::RunInterface(const InstrumentRef& instrument)
{
    CollectionArray& database = GetDatabase();
    if (!database.IsValidInstrumentRef(instrument))
        return 0;
    return database.GetInstrument(instrument)->LaunchInterface(true, false, "");
}
