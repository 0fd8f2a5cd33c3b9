#include "instruments/dialogs/DStreamAutoMeasListPts.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "instruments/Instrument.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TargetRemoval.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration listDialog(
    platform::DialogTemplate(DStreamAutoMeasListPts::IDD, "Streamlined Auto-Measure", CRect(0, 0, 220, 280))
        .Static(IDC_STREAM_HEADER, "")
        .List(IDC_STREAM_POINTS, LBS_NOTIFY, {}, CRect(7, 20, 210, 150))
        .Group("Group To Contain Measured Points")
        .Edit(IDC_STREAM_LIST_GROUP)
        .DefButton(IDC_STREAM_LIST_APPLY, "Apply")
        .Check(IDC_STREAM_LIST_INCLUDE_GROUP, "Include Original Group in Name")
        .EndGroup()
        .Button(IDC_STREAM_LIST_MANUAL, "Measure Manually")
        .Group("Automatic Measurement")
        .Button(IDC_STREAM_LIST_SINGLE, "Single Point")
        .Button(IDC_STREAM_LIST_MULTIPLE, "Multiple Points")
        .Button(IDC_STREAM_LIST_STOP, "Stop")
        .EndGroup()
        .Button(IDC_STREAM_LIST_POINT_AT, "Point At")
        .Button(IDOK, "Done"));
} // namespace

DStreamAutoMeasListPts::DStreamAutoMeasListPts(CTDoc& document, const InstrumentRef& instrument,
                                               const BKWObArray<TargetRef>& points, const CString& measuredGroup,
                                               int stepIndex)
    : CDialog(IDD), m_document(document), m_instrument(instrument), m_points(points), m_measuredGroup(measuredGroup),
      m_groupEdit(measuredGroup)
{
    m_result.SetCode(kResultKind);
    m_result.SetStepIndex(stepIndex);
    MapCommand(IDC_STREAM_LIST_MANUAL, &DStreamAutoMeasListPts::OnMeasureManually);
    MapCommand(IDC_STREAM_LIST_SINGLE, [this] { MeasureSelectedRun(false); });
    MapCommand(IDC_STREAM_LIST_MULTIPLE, [this] { MeasureSelectedRun(true); });
    MapCommand(IDC_STREAM_LIST_STOP, [this] { m_automatic = 0; });
    MapCommand(IDC_STREAM_LIST_POINT_AT, &DStreamAutoMeasListPts::OnPointAt);
    MapCommand(IDC_STREAM_LIST_APPLY, &DStreamAutoMeasListPts::OnApply);
    MapCommand(IDC_STREAM_LIST_INCLUDE_GROUP, &DStreamAutoMeasListPts::OnIncludeGroup);
    MapMessage(kMsgStart, &DStreamAutoMeasListPts::OnStart);
}

void DStreamAutoMeasListPts::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_STREAM_POINTS, m_list);
    DDX_Text(dx, IDC_STREAM_HEADER, m_header);
    DDX_Check(dx, IDC_STREAM_LIST_INCLUDE_GROUP, m_includeGroup);
    DDX_Text(dx, IDC_STREAM_LIST_GROUP, m_groupEdit);
}

BOOL DStreamAutoMeasListPts::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    for (unsigned long i = 0; i < m_points.GetSize(); ++i) {
        CString name;
        m_document.FormatTargetName(m_points[i], name);
        m_list.SetItemData(m_list.AddString(name), DWORD_PTR(i));
    }
    m_header.Format("%s%d %s", BKWLang.Get("Survey of ").GetString(), int(m_points.GetSize()),
                    BKWLang.Get("points").GetString());
    m_list.SetCurSel(0);
    RefreshRows();
    m_groupEdit = m_measuredGroup;
    UpdateData(FALSE);
    PostMessage(kMsgStart);
    return TRUE;
}

LRESULT DStreamAutoMeasListPts::OnStart(WPARAM, LPARAM)
{
    m_list.SetCurSel(0);
    return 0;
}

CString DStreamAutoMeasListPts::MeasuredName(int index) const
{
    const CollectionArray& database = m_document.GetDatabase();
    const TargetRef& point = m_points[static_cast<unsigned long>(index)];
    if (!database.IsValidTargetRef(point))
        return CString();
    const CString name = database.GetTarget(point)->GetName();
    if (!m_includeGroup)
        return name;
    CString combined;
    combined.Format("%s-%s", database.GetBlob(point)->GetName().GetString(), name.GetString());
    return combined;
}

bool DStreamAutoMeasListPts::IsFailed(int index) const
{
    for (INT_PTR i = 0; i < m_failed.GetSize(); ++i)
        if (m_failed[i] == DWORD(index))
            return true;
    return false;
}

void DStreamAutoMeasListPts::ForgetFailure(int index)
{
    for (INT_PTR i = m_failed.GetSize() - 1; i >= 0; --i)
        if (m_failed[i] == DWORD(index))
            m_failed.RemoveAt(i);
}

int DStreamAutoMeasListPts::RefreshRows()
{
    const int selected = m_list.GetCurSel();
    SetRedraw(FALSE);
    int measured = 0;
    for (int row = 0; row < m_list.GetCount(); ++row) {
        const int index = int(m_list.GetItemData(row));
        if (index < 0 || index >= int(m_points.GetSize()))
            continue;
        const CString name = MeasuredName(index);
        CString text = name;
        if (!name.IsEmpty() && m_document.FindTarget(CString(), m_measuredGroup, name)) {
            text.Format("%s%s", name.GetString(), BKWLang.Get("\tMeasured").GetString());
            ++measured;
        } else if (IsFailed(index)) {
            text.Format("%s %s", name.GetString(), BKWLang.Get("\tFailed").GetString());
        }
        m_list.DeleteString(UINT(row));
        m_list.InsertString(row, text);
        m_list.SetItemData(row, DWORD_PTR(index));
    }
    m_list.SetCurSel(selected);
    SetRedraw(TRUE);
    return measured;
}

void DStreamAutoMeasListPts::MeasurePoint(int index, bool manual)
{
    if (index < 0 || index >= int(m_points.GetSize()))
        return;
    ForgetFailure(index);
    m_currentPoint = index;
    CollectionArray& database = m_document.GetDatabase();
    const TargetRef& point = m_points[static_cast<unsigned long>(index)];
    Collection* active = database.GetActiveCollection();
    if (!active || !database.IsValidInstrumentRef(m_instrument) || !database.IsValidTargetRef(point))
        return;
    database.GetInstrument(m_instrument)->SendMeasurementRequest(active->GetName(), m_measuredGroup,
                                                                 MeasuredName(index),
                                                                 *database.GetTarget(point)->GetPosition(), manual);
}

void DStreamAutoMeasListPts::OnMeasureManually()
{
    const int row = m_list.GetCurSel();
    if (row >= 0)
        MeasurePoint(int(m_list.GetItemData(row)), true);
}

void DStreamAutoMeasListPts::MeasureSelectedRun(bool automatic)
{
    const int row = m_list.GetCurSel();
    if (row < 0) {
        m_automatic = 0;
        AfxMessageBox(BKWLang.Get("All Done!"));
        return;
    }
    m_automatic = automatic ? 1 : 0;
    MeasurePoint(int(m_list.GetItemData(row)), false);
}

void DStreamAutoMeasListPts::OnPointAt()
{
    const int row = m_list.GetCurSel();
    CollectionArray& database = m_document.GetDatabase();
    if (row < 0 || !database.IsValidInstrumentRef(m_instrument))
        return;
    const int index = int(m_list.GetItemData(row));
    if (index < 0 || index >= int(m_points.GetSize()))
        return;
    const TargetRef& point = m_points[static_cast<unsigned long>(index)];
    if (database.IsValidTargetRef(point))
        database.GetInstrument(m_instrument)->AimAt(*database.GetTarget(point)->GetPosition());
}

void DStreamAutoMeasListPts::OnApply()
{
    UpdateData(TRUE);
    m_measuredGroup = m_groupEdit;
    RefreshRows();
}

void DStreamAutoMeasListPts::OnIncludeGroup()
{
    UpdateData(TRUE);
    RefreshRows();
}

void DStreamAutoMeasListPts::EndOfList()
{
    m_automatic = 0;
    if (m_document.m_userInteractionMode->m_mode != VXIPUserInteractionMode::manual)
        PostMessage(WM_CLOSE);
    else
        AfxMessageBox(BKWLang.Get("All Done!"));
}

void DStreamAutoMeasListPts::OnTargetMeasured(const TargetRef& point)
{
    // Only the measurement asked for: the current point under its measured name in the measured group.
    CollectionArray& database = m_document.GetDatabase();
    if (m_currentPoint < 0 || !database.IsValidTargetRef(point))
        return;
    Collection* active = database.GetActiveCollection();
    if (!active || database.GetCollection(point) != active ||
        !StringHelper::NameCompare(database.GetBlob(point)->GetName(), m_measuredGroup) ||
        !StringHelper::NameCompare(database.GetTarget(point)->GetName(), MeasuredName(m_currentPoint)))
        return;
    OnPointMeasured();
}

void DStreamAutoMeasListPts::OnPointMeasured()
{
    RefreshRows();
    if (!m_automatic)
        return;
    const int next = m_list.GetCurSel() + 1;
    if (next >= m_list.GetCount()) {
        EndOfList();
        return;
    }
    m_list.SetCurSel(next);
    MeasurePoint(int(m_list.GetItemData(next)), false);
}

void DStreamAutoMeasListPts::OnPointFailed()
{
    if (m_currentPoint < 0)
        return;
    if (!IsFailed(m_currentPoint))
        m_failed.Add(DWORD(m_currentPoint));
    RefreshRows();
    int next = m_list.GetCount();
    for (int row = 0; row < m_list.GetCount(); ++row)
        if (int(m_list.GetItemData(row)) == m_currentPoint)
            next = row + 1;
    if (next >= m_list.GetCount()) {
        EndOfList();
        return;
    }
    m_list.SetCurSel(next);
    if (m_automatic)
        MeasurePoint(int(m_list.GetItemData(next)), false);
}

void DStreamAutoMeasListPts::OnTargetRemoved(const TargetRemoval& removed)
{
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        if (m_points[i].IsValid() && removed.Adjust(m_points[i]))
            m_points[i].Invalidate();
}

void DStreamAutoMeasListPts::OnTargetsSwapped(const TargetRef& first, const TargetIndex& second)
{
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        m_points[i].AdjustForSwappedTargets(first, second);
}

void DStreamAutoMeasListPts::OnBlobRemoved(const BlobRef& removed)
{
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        if (m_points[i].IsValid() && m_points[i].AdjustForRemovedItem(removed))
            m_points[i].Invalidate();
}

void DStreamAutoMeasListPts::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        m_points[i].Replace(from, to);
}

void DStreamAutoMeasListPts::OnCollectionRemoved(const CollectionRef& removed)
{
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        if (m_points[i].IsValid() && m_points[i].AdjustForRemovedCollection(removed))
            m_points[i].Invalidate();
    if (m_instrument.IsValid() && m_instrument.AdjustForRemovedCollection(removed))
        m_instrument.Invalidate();
}

void DStreamAutoMeasListPts::OnInstrumentRemoved(const InstrumentRef& removed)
{
    if (m_instrument.IsValid() && m_instrument.AdjustForRemoval(removed))
        m_instrument.Invalidate();
}

void DStreamAutoMeasListPts::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    m_instrument.Redirect(from, to);
}

LONG DStreamAutoMeasListPts::Outcome()
{
    const int measured = RefreshRows();
    if (measured == int(m_points.GetSize()))
        return MPResult::kSuccessful;
    return measured == 0 ? MPResult::kFailure : MPResult::kPartialSuccess;
}

void DStreamAutoMeasListPts::OnOK()
{
    m_result.SetStatus(Outcome());
    m_document.PostMPResult(m_result);
    DestroyWindow();
}

void DStreamAutoMeasListPts::OnDestroy()
{
    if (m_document.GetStreamListDialog() == this)
        m_document.SetStreamAutoMeas(nullptr);
    CDialog::OnDestroy();
}

void DStreamAutoMeasListPts::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
