// Instrument > Synchronized Measurement > Master - Slave: the slave's live reading is stored whenever
// the master measures.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/theo/Theodolite.h"
#include "instruments/dialogs/DSyncMeas.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

namespace
{
const bool g_masterSlaveBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentSynchronizedMeasurementMasterSlave",
                              [](SelectionBodyCall& call) { call.doc.StartMasterSlave(); });
    return true;
}();

bool IsExactly(const Instrument& instrument, const char* className)
{
    const CRuntimeClass* kind = CRuntimeClass::FromName(className);
    return kind && instrument.GetRuntimeClass() == kind;
}
} // namespace

void CTDoc::StartMasterSlave()
{
    EndSelectionMode();
    SelectionWrapper& picks = *m_pSelection;
    CollectionArray& database = GetDatabase();
    const auto* masterRef = picks.GetSelectedCount() > 1 ? dynamic_cast<InstrumentRef*>(picks.GetSelectedRef(0)) : nullptr;
    const auto* slaveRef = masterRef ? dynamic_cast<InstrumentRef*>(picks.GetSelectedRef(1)) : nullptr;
    if (!masterRef || !slaveRef || !database.IsValidInstrumentRef(*masterRef) || !database.IsValidInstrumentRef(*slaveRef))
        return;
    if (*masterRef == *slaveRef) {
        AfxMessageBox(BKWLang.Get("You must select two DIFFERENT instruments!"));
        return;
    }
    const InstrumentRef masterId(*masterRef), slaveId(*slaveRef);
    Instrument& master = *database.GetInstrument(masterId);
    Instrument& slave = *database.GetInstrument(slaveId);
    if (master.GetRuntimeClass() == RUNTIME_CLASS(Theodolite) || slave.GetRuntimeClass() == RUNTIME_CLASS(Theodolite)) {
        AfxMessageBox(BKWLang.Get("At least one of the selected instruments is a Theodolite.\nThis measure mode "
                                  "requires instruments that provide full coordinate information."));
        return;
    }
    CString suffix;
    suffix.Format("_(%s)", slave.GetFullName().GetString());
    if (!IsExactly(master, "AuxiliaryDevice") && !IsExactly(slave, "AuxiliaryDevice")) {
        for (;;) {
            if (!AskUser(BKWLang.Get("Suffix to add to the Slave Instrument's point group:"), suffix))
                return;
            if (!suffix.IsEmpty())
                break;
            AfxMessageBox(BKWLang.Get("You must have a non-blank suffix!"));
        }
    }
    auto* window = new DSyncMeas(*this);
    window->m_master = masterId;
    window->m_slave = slaveId;
    window->m_suffix = suffix;
    if (!DlgFontCode::PreModelessWithFont(window, DSyncMeas::IDD)) {
        delete window;
        return;
    }
    window->ShowWindow(SW_SHOW);
    SetSyncMeas(window);
}
