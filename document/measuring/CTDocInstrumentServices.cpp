// Services around instruments: multi-measure, the saved watch-window styles, the job settings the
// interface programs need, the first connected instrument and the quick report bar.
#include "document/CTDoc.h"

#include "document/JobWindowObserver.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/WatchConfiguration.h"
#include "instruments/dialogs/DMultiMeasure.h"
#include "instruments/dialogs/DMultiMeasureOptions.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTEMaterialList.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPInfo.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"

namespace
{

const char* const kMultiMeasureBusy = "Multi-Measure already in progress!";

// The initialiser runs when the program loads and files the handler under its command name; the
// bool exists only to give that call a place to run. The same pattern serves the other commands
// that work on picks.
const bool g_instrumentServiceBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentAutomaticMeasurementAutoMeasureAVectorGroup",
                              [](SelectionBodyCall& call) { call.doc.StartMultiMeasureFromSelection(); });
    return true;
}();

} // namespace

// Reads pick 0 as the instrument and pick 1 as the vector group, and does nothing if either is
// absent. A running multi-measure is refused first, so that the user does not fill in options that
// could not be used.
void CTDoc::StartMultiMeasureFromSelection()
{
    if (m_pMultiMeasureDialog) {
        BKWLang.ShowMessage(kMultiMeasureBusy);
        return;
    }
    const SelectionWrapper& selection = *m_pSelection;
    const InstrumentRef* instrument = selection.GetSelectedInstrumentRef(0);
    const BlobRef* vectorGroup = selection.GetSelectedBlobRef(1);
    if (!instrument || !vectorGroup)
        return;
    DMultiMeasureOptions options;
    options.m_strResultName = m_pCollections->GetActiveCollection()->GetBlobs().MakeUniqueName(
        BKWLang.Get("Vector Results"), RUNTIME_CLASS(VectorContainer), TRUE);
    DlgFontCode::PreModalWithFont(&options, DMultiMeasureOptions::IDD);
    if (options.DoModal() != IDOK)
        return;
    // Direction choice 0 means actual to nominal. The values the options dialog does not ask for
    // are fixed here: a skip angle of 90, both limits 0, step index -1 and no collection.
    StartMultiMeasure(*vectorGroup, *instrument, options.m_strResultName, options.m_nDirection == 0,
                      options.m_bProject != 0, 90.0, 0.0, 0.0, -1, nullptr);
}

// Opens the measuring window and returns 1, or returns 0 when one is already open or the window
// cannot be created. m_pMultiMeasureDialog is the guard that keeps it to one at a time.
int CTDoc::StartMultiMeasure(const BlobRef& vectorGroup, const InstrumentRef& instrument, const CString& resultName,
                             bool actualToNominal, bool projectOntoNormal, double skipAngle, double upperLimit,
                             double lowerLimit, int stepIndex, Collection* collection)
{
    // Tested again here because callers can arrive without going through the selection; the window
    // already open is also brought forward.
    if (m_pMultiMeasureDialog) {
        BKWLang.ShowMessage(kMultiMeasureBusy);
        m_pMultiMeasureDialog->SetActiveWindow();
        return 0;
    }
    DMultiMeasure::Settings settings;
    settings.vectorGroup = vectorGroup;
    settings.instrument = instrument;
    settings.resultPointGroup = resultName;
    // The vector group takes its name from the point group: "Vector Results" gives "Vector
    // Results_Vec".
    settings.resultVectorGroup = resultName + "_Vec";
    settings.actualToNominal = actualToNominal;
    settings.projectOntoNormal = projectOntoNormal;
    settings.skipAngle = skipAngle;
    settings.upperLimit = upperLimit;
    settings.lowerLimit = lowerLimit;
    settings.stepIndex = stepIndex;
    settings.collection = collection;
    // The window is modeless and outlives this call, so it is made on the heap. It is deleted here
    // only when its creation fails, and the guard is set only after that has succeeded.
    auto* dialog = new DMultiMeasure(*this, settings);
    if (!DlgFontCode::PreModelessWithFont(dialog, DMultiMeasure::IDD)) {
        delete dialog;
        return 0;
    }
    dialog->ShowWindow(SW_SHOW);
    m_pMultiMeasureDialog = dialog;
    return 1;
}

// Looks for an entry matching in both name and kind, and drops empty slots on the way. On success
// found points at the entry in the list itself, not at a copy; on 0 it is left as the caller had
// it.
int CTDoc::FindWatchConfiguration(const CString& name, int kind, WatchConfiguration*& found)
{
    for (unsigned long i = 0; i < m_watchConfigurations.GetSize();) {
        WatchConfiguration* each = m_watchConfigurations.GetAt(i);
        if (!each) {
            // Removal brings the next entry down to index i, so i must not advance here or that
            // entry would be skipped.
            m_watchConfigurations.RemoveAt(i);
            continue;
        }
        if (StringHelper::NameCompare(each->m_strName, name) && each->m_nKind == kind) {
            found = each;
            return 1;
        }
        ++i;
    }
    return 0;
}

// Stores by replacing: entries with the same name and kind are deleted before the new one is
// added. With A/1, B/1 and A/2 in the list, storing A/1 leaves B/1, A/2 and the new A/1. The
// argument must not be null, since its name and kind are read.
int CTDoc::StoreWatchConfiguration(WatchConfiguration* configuration)
{
    for (unsigned long i = 0; i < m_watchConfigurations.GetSize();) {
        WatchConfiguration* each = m_watchConfigurations.GetAt(i);
        if (!each) {
            m_watchConfigurations.RemoveAt(i);
            continue;
        }
        if (StringHelper::NameCompare(each->m_strName, configuration->m_strName) &&
            each->m_nKind == configuration->m_nKind) {
            // DeleteAt is used for a real entry and RemoveAt for an empty slot; in both cases the
            // index stays put because the list has closed up.
            m_watchConfigurations.DeleteAt(i);
            continue;
        }
        ++i;
    }
    m_watchConfigurations.Add(configuration);
    return 1;
}

const CTEMaterialList& CTDoc::GetMaterialList() const
{
    return CTEMaterialList::GetApplicationList();
}

// Gathers the job settings that the interface programs need into one packet, which
// BroadcastInfoToInstruments then sends.
void CTDoc::FillInfoPacket(VXIPInfo& packet) const
{
    packet.m_materials = GetMaterialList();
    // The packet counts length units from 1 and the document from 0, so inches, unit 4 here, go
    // out as 5.
    packet.m_lengthUnitCode = LONG(m_nUnits) + 1;
    packet.m_precision = m_nDecimalPlaces;
    packet.m_temperatureCode = GetTemperatureCelsius() ? VXIPInfo::celsius : VXIPInfo::fahrenheit;
}

// The packet is filled once and the same one goes to every instrument with a connected interface;
// the others are passed over.
void CTDoc::BroadcastInfoToInstruments()
{
    VXIPInfo packet;
    FillInfoPacket(packet);
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        const CollectionInstruments& instruments = m_pCollections->GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            if (instruments.GetAt(i)->IsInterfaceConnected())
                instruments.GetAt(i)->GetQuickSock().SendPacket(packet);
    }
}

// First means first in collection order, then in instrument order within the collection. When none
// is connected, found is not written.
bool CTDoc::FindFirstConnectedInstrument(InstrumentRef& found) const
{
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        const CollectionInstruments& instruments = m_pCollections->GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            if (instruments.GetAt(i)->IsInterfaceConnected()) {
                found = instruments.GetAt(i)->GetRef();
                return true;
            }
    }
    return false;
}

void CTDoc::BringMainWindowToTop()
{
    // There may be no main window, for example during start-up or shutdown.
    if (CWnd* main = AfxGetMainWnd())
        main->BringWindowToTop();
}
