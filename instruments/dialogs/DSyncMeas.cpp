/*
 * Pairs each measurement stored on the master instrument with the slave's current reading, and on
 * closing can start a best-fit location of one of the two from those pairs. The master, slave and
 * suffix members have to be filled in before the window is created, because OnInitDialog reads
 * them for the labels and the naming rule. OnTargetMeasured stores one pair per call and remembers
 * the collection and groups it used, and OnCancel turns those names into a document selection. The
 * closing paths run through DestroyWindow, after which PostNcDestroy deletes the object.
 */
#include "instruments/dialogs/DSyncMeas.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration syncMeasDialog([] {
    return platform::DialogTemplate(DSyncMeas::IDD, "Synchronized Measurement", CRect(0, 0, 260, 230))
        .Static(-1, "Master:")
        .Static(IDC_SYNC_MASTER, "")
        .Static(-1, "Slave:")
        .Static(IDC_SYNC_SLAVE, "")
        .Static(-1, "Must be sending watch updates!")
        .Static(-1, "Points            Slave Lag (sec)")
        .List(IDC_SYNC_POINTS, 0, {}, CRect(7, 60, 250, 160))
        .Check(IDC_SYNC_LOCATE, "Locate one of the Instruments")
        .Group("Transform")
        .Radio(IDC_SYNC_LOCATE_MASTER, "Master")
        .Radio(IDC_SYNC_LOCATE_SLAVE, "Slave")
        .EndGroup()
        .DefButton(IDCANCEL, "Done");
});

bool IsAuxiliaryDevice(const Instrument* instrument)
{
    // Looks the class up by name at run time. If no such class is registered, the lookup gives
    // null and the instrument counts as not auxiliary.
    const CRuntimeClass* auxiliary = CRuntimeClass::FromName("AuxiliaryDevice");
    return instrument && auxiliary && instrument->IsKindOf(auxiliary);
}
} // namespace

DSyncMeas::DSyncMeas(CTDoc& document) : CDialog(IDD), m_document(document) {}

DSyncMeas::~DSyncMeas()
{
    // The document's pointer is cleared only while it still refers to this dialog, so a dialog
    // registered later keeps its entry.
    if (m_document.GetSyncMeas() == this)
        m_document.SetSyncMeas(nullptr);
}

void DSyncMeas::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SYNC_POINTS, m_points);
    DDX_Text(dx, IDC_SYNC_MASTER, m_masterLabel);
    DDX_Text(dx, IDC_SYNC_SLAVE, m_slaveLabel);
    DDX_Check(dx, IDC_SYNC_LOCATE, m_locate);
    DDX_Radio(dx, IDC_SYNC_LOCATE_MASTER, m_which);
}

BOOL DSyncMeas::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CollectionArray& database = m_document.GetDatabase();
    Instrument* master = database.IsValidInstrumentRef(m_master) ? database.GetInstrument(m_master) : nullptr;
    Instrument* slave = database.IsValidInstrumentRef(m_slave) ? database.GetInstrument(m_slave) : nullptr;
    if (master)
        m_masterLabel = master->GetIndexLabel();
    if (slave)
        m_slaveLabel = slave->GetIndexLabel();
    // An auxiliary device on either side makes the slave store into the master's own group and
    // rules out locating. With m_locate off and its controls disabled, "Done" just closes.
    if (IsAuxiliaryDevice(master) || IsAuxiliaryDevice(slave)) {
        m_sameNames = 1;
        m_locate = FALSE;
        for (int id : {IDC_SYNC_LOCATE, IDC_SYNC_LOCATE_MASTER, IDC_SYNC_LOCATE_SLAVE})
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(FALSE);
    }
    // The base call above has already run one data exchange, so labels and flags set since then
    // need this second one to reach the controls.
    UpdateData(FALSE);
    return TRUE;
}

bool DSyncMeas::OnTargetMeasured(const InstrumentRef& measuring)
{
    if (measuring != m_master)
        return false;
    CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidInstrumentRef(m_master) || !database.IsValidInstrumentRef(m_slave))
        return false;
    Instrument* master = database.GetInstrument(m_master);
    Instrument* slave = database.GetInstrument(m_slave);
    // Milliseconds turned into seconds. The DWORD cast keeps the difference right when a 32-bit
    // tick count wraps: master 200 and slave 4294967196 give 300, shown as 0.300.
    const double lag = double(DWORD(master->GetLastReadingTime() - slave->GetLastReadingTime())) / 1000.0;
    const InstrumentMeasurementArray& records = master->GetMeasurements();
    // Record 0 is the live reading.
    if (records.GetSize() < 2)
        return false;
    const Measurement* last = records.GetAt(MeasurementIndex(int(records.GetSize() - 1)));
    if (!last)
        return false;
    const CString collection = last->GetCollectionName();
    const CString masterGroup = last->GetGroupName();
    const CString target = last->GetTargetName();
    // Group "A" with suffix "_B" sends the slave's point to "A_B", under the same target name as
    // the master's.
    const CString slaveGroup = m_sameNames ? masterGroup : masterGroup + m_suffix;
    if (!slave->StoreCurrentReading(collection, slaveGroup, target))
        return false;
    CString line;
    line.Format("%s\t\t%.3f", target.GetString(), lag);
    if (m_points.m_hWnd)
        m_points.SetCurSel(m_points.AddString(line));
    // Reached only after the slave's reading was stored. Each pair overwrites these names, so
    // OnCancel works with the groups of the last pair.
    m_lastCollection = collection;
    m_lastMasterGroup = masterGroup;
    m_lastSlaveGroup = slaveGroup;
    return true;
}

void DSyncMeas::OnCancel()
{
    UpdateData(TRUE);
    if (!m_locate) {
        DestroyWindow();
        return;
    }
    // The list gets one line per stored pair. With fewer than three the window stays open so that
    // more points can be measured.
    if (m_points.GetCount() < 3) {
        AfxMessageBox(BKWLang.Get("You must have 3 common points to locate an instrument."));
        return;
    }
    CollectionArray& database = m_document.GetDatabase();
    CollectionRef collectionRef;
    if (!database.FindCollection(m_lastCollection, collectionRef))
        collectionRef = database.GetActiveCollectionRef();
    Collection* collection = database.GetCollection(collectionRef);
    BlobIndex masterGroup, slaveGroup;
    if (!collection || !collection->GetBlobs().FindGroup(m_lastMasterGroup, masterGroup) ||
        !collection->GetBlobs().FindGroup(m_lastSlaveGroup, slaveGroup)) {
        AfxMessageBox(BKWLang.Get("Unable to locate instrument."));
        DestroyWindow();
        return;
    }
    const BlobRef masterRef(collectionRef, masterGroup), slaveRef(collectionRef, slaveGroup);
    const bool locateMaster = m_which == 0;
    // Slot 0 takes the instrument to locate, slot 1 the other instrument's group and slot 2 its
    // own. With m_which at 1 that is slave, master group, slave group.
    SelectionWrapper& selection = *m_document.m_pSelection;
    selection.Clear();
    selection.SetSelectedRefAt(0, locateMaster ? m_master : m_slave);
    selection.SetSelectedRefAt(1, locateMaster ? slaveRef : masterRef);
    selection.SetSelectedRefAt(2, locateMaster ? masterRef : slaveRef);
    // DestroyWindow leads to PostNcDestroy, which deletes this object. The document is therefore
    // held in a local reference, and no member may be touched after the call.
    CTDoc& document = m_document;
    DestroyWindow();
    document.LocateInstrumentByBestFit();
}

void DSyncMeas::OnClose()
{
    DestroyWindow();
}

void DSyncMeas::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
