#include "instruments/dialogs/DDriftCheck.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration driftCheckDialog([] {
    return platform::DialogTemplate(DDriftCheck::IDD, "Drift Check", CRect(0, 0, 330, 280))
        .Static(-1, "Instrument:")
        .Static(IDC_DRIFT_INSTRUMENT, "")
        .Static(IDC_DRIFT_SECOND_LINE, "")
        .Static(IDC_DRIFT_REFERENCE, "")
        .Group("Group To Contain Measured Points", IDC_DRIFT_GROUP_BOX)
        .Edit(IDC_DRIFT_GROUP_NAME)
        .Button(IDC_DRIFT_APPLY, "Apply")
        .EndGroup()
        .Button(IDC_DRIFT_MEASURE_MANUALLY, "Measure Manually")
        .Group("Automatic Measurement")
        .Button(IDC_DRIFT_SINGLE_POINT, "Single Point")
        .Button(IDC_DRIFT_MULTIPLE_POINTS, "Multiple Points")
        .EndGroup()
        .ListView(IDC_DRIFT_POINTS, 0x1 /* report */, CRect(7, 80, 320, 200))
        .Static(IDC_DRIFT_AVERAGE, "")
        .Static(IDC_DRIFT_MAXIMUM, "")
        .Static(IDC_DRIFT_TOLERANCE, "")
        .Static(IDC_DRIFT_VERDICT, "")
        .DefButton(IDOK, "Finished -- Drift Acceptable")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DDriftCheck::DDriftCheck(CTDoc& document, Instrument& instrument, const BlobRef& reference,
                         const CollectionRef* collection)
    : CDialog(IDD), m_tolerance(0.01 * document.InchesToUnitsFactor()), m_document(document),
      m_instrument(instrument), m_reference(reference)
{
    m_groupName.Format("%s 1", BKWLang.Get("drift check").GetString());
    if (collection)
        m_collection = *collection;
    MapCommand(IDC_DRIFT_APPLY, &DDriftCheck::OnApply);
    MapCommand(IDC_DRIFT_MEASURE_MANUALLY, &DDriftCheck::OnMeasureManually);
    MapCommand(IDC_DRIFT_SINGLE_POINT, &DDriftCheck::OnSinglePoint);
    MapCommand(IDC_DRIFT_MULTIPLE_POINTS, &DDriftCheck::OnMultiplePoints);
    MapNotify(LVN_ITEMCHANGED, IDC_DRIFT_POINTS, &DDriftCheck::OnSelectionChanged);
    MapMessage(kMsgStart, &DDriftCheck::OnStart);
}

void DDriftCheck::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DRIFT_POINTS, m_list);
    DDX_Control(dx, IDC_DRIFT_APPLY, m_applyButton);
    DDX_Control(dx, IDC_DRIFT_MULTIPLE_POINTS, m_multiplePointsButton);
    DDX_Control(dx, IDC_DRIFT_GROUP_NAME, m_groupNameEdit);
    DDX_Control(dx, IDC_DRIFT_GROUP_BOX, m_groupBox);
    DDX_TextString(dx, IDC_DRIFT_INSTRUMENT, m_instrumentText);
    DDX_TextString(dx, IDC_DRIFT_REFERENCE, m_referenceText);
    DDX_TextString(dx, IDC_DRIFT_GROUP_NAME, m_groupName);
    DDX_TextString(dx, IDC_DRIFT_AVERAGE, m_averageText);
    DDX_TextString(dx, IDC_DRIFT_MAXIMUM, m_maximumText);
    DDX_TextString(dx, IDC_DRIFT_TOLERANCE, m_toleranceText);
    DDX_TextString(dx, IDC_DRIFT_VERDICT, m_verdictText);
}

BOOL DDriftCheck::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_instrumentText = m_instrument.GetName();
    Container* reference = GetReference();
    m_referenceText.Format("%s %s", BKWLang.Get("Reference established by group:").GetString(),
                           reference ? reference->GetName().GetString() : "");
    UpdateData(FALSE);

    m_list.InsertDeviationColumns(BKWLang.Get("Drift Check"), this);
    RefreshList();
    PersistentWnd::RestoreWndRect("windows", "ddriftcheck", this, 9);
    PostMessage(kMsgStart);
    return TRUE;
}

LRESULT DDriftCheck::OnStart(WPARAM, LPARAM)
{
    SelectRow(0);
    if (!IsManualMode())
        OnMultiplePoints();
    return 0;
}

bool DDriftCheck::IsManualMode() const
{
    return m_document.m_userInteractionMode.m_mode == VXIPUserInteractionMode::manual;
}

Collection* DDriftCheck::GetCollection() const
{
    CollectionArray& database = m_document.GetDatabase();
    return m_collection.IsValid() ? database.GetCollection(m_collection) : database.GetActiveCollection();
}

Container* DDriftCheck::GetReference() const
{
    const CollectionArray& database = m_document.GetDatabase();
    return database.IsValidGroupRef(m_reference) ? database.GetTargetGroup(m_reference) : nullptr;
}

void DDriftCheck::RefreshList()
{
    m_refreshing = true;
    const Container* drift = nullptr;
    Collection* collection = GetCollection();
    BlobIndex found;
    if (collection && collection->GetBlobs().FindGroup(m_groupName, found))
        drift = dynamic_cast<const Container*>(collection->GetBlobs().GetAt(found));
    const DeviationTotals totals = m_list.FillDeviations(m_document, GetReference(), drift);
    m_matched = totals.matched;
    totals.Texts(m_averageText, m_maximumText);

    m_toleranceText.Format("%s = %f", BKWLang.Get("Tolerance:").GetString(), m_tolerance);
    m_inTolerance = 0;
    m_verdictText.Empty();
    if (m_matched > 0 && m_tolerance > 0.0) {
        m_inTolerance = m_tolerance > totals.maximum ? 1 : 0;
        m_verdictText = BKWLang.Get(m_inTolerance ? "In Tolerance" : "OUT OF TOLERANCE!");
    }
    m_refreshing = false;
    UpdateData(FALSE);
}

void DDriftCheck::SelectRow(int row)
{
    m_list.SelectRow(row);
}

// The interface program learns which point it measures next.
void DDriftCheck::OnSelectionChanged(NMHDR*, LRESULT*)
{
    if (m_refreshing)
        return;
    UpdateData(TRUE);
    m_list.AnnounceSelected(m_instrument, GetCollection(), m_groupName);
}

bool DDriftCheck::RequestPoint(int row, bool manual)
{
    Container* reference = GetReference();
    const Target* point =
        row < 0 || !reference ? nullptr : reference->GetTargets().BKWObArray<Target>::GetAt(static_cast<unsigned long>(row));
    if (!point)
        return false;
    Collection* collection = GetCollection();
    m_instrument.RequestMeasurement(collection ? collection->GetName() : CString(), m_groupName, point->GetName(),
                                    *point->GetPosition(), manual);
    return true;
}

bool DDriftCheck::MeasureSelected(bool manual)
{
    UpdateData(TRUE);
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        AfxMessageBox(BKWLang.Get("Select the point you wish to measure."));
        return false;
    }
    return RequestPoint(row, manual);
}

void DDriftCheck::StopSequence()
{
    m_running = 0;
    m_multiplePointsButton.SetWindowText(BKWLang.Get("Multiple Points"));
}

void DDriftCheck::OnApply()
{
    UpdateData(TRUE);
    RefreshList();
}

void DDriftCheck::OnMeasureManually()
{
    MeasureSelected(true);
}

void DDriftCheck::OnSinglePoint()
{
    MeasureSelected(false);
}

void DDriftCheck::OnMultiplePoints()
{
    if (m_running) {
        StopSequence();
        return;
    }
    m_multiplePointsButton.SetWindowText(BKWLang.Get("Stop"));
    m_running = 1;
    if (!MeasureSelected(false))
        StopSequence();
}

void DDriftCheck::OnTargetMeasured(const TargetRef& point)
{
    CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidTargetRef(point))
        return;
    Collection* collection = GetCollection();
    const Blob* group = database.GetBlob(point);
    const Target* target = database.GetTarget(point);
    if (!collection || database.GetCollection(point) != collection || !group || !target ||
        !StringHelper::NameCompare(group->GetName(), m_groupName))
        return;
    const CString name = target->GetName();
    // No message pumping here: a later measurement could finish and delete the window under this call.
    RefreshList();
    const int i = FindPointByName(GetReference(), name);
    if (i < 0)
        return;
    SelectRow(i + 1);
    if (!m_running)
        return;
    if (i + 1 >= int(GetReference()->GetTargets().GetSize())) {
        StopSequence();
        if (!IsManualMode())
            OnOK();
        return;
    }
    RequestPoint(i + 1, false);
}

void DDriftCheck::Post(LONG status)
{
    m_result.SetStatus(status);
    m_result.SetStepIndex(m_resultTag);
    m_document.PostMPResult(m_result);
    DestroyWindow();
}

void DDriftCheck::OnOK()
{
    UpdateData(TRUE);
    const Container* reference = GetReference();
    const int count = reference ? int(reference->GetTargets().GetSize()) : 0;
    LONG status = MPResult::kSuccessful;
    if (m_matched < count)
        status = MPResult::kPartialSuccess;
    if (m_matched == 0)
        status = MPResult::kFailure;
    else if (!IsManualMode() && m_tolerance > 0.0 && !m_inTolerance)
        status = MPResult::kFailure;
    Post(status);
}

void DDriftCheck::OnCancel()
{
    Post(MPResult::kFailure);
}

void DDriftCheck::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "ddriftcheck", this, 9);
    if (m_instrument.GetDriftCheckDialog() == this)
        m_instrument.SetDriftCheckDialog(nullptr);
    CDialog::OnDestroy();
}

void DDriftCheck::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
