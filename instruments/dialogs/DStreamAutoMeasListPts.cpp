#include "instruments/dialogs/DStreamAutoMeasListPts.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration listDialog([] {
    return platform::DialogTemplate(DStreamAutoMeasListPts::IDD, "Streamlined Auto-Measure", CRect(0, 0, 220, 280))
        .Static(IDC_STREAM_HEADER, "")
        .List(IDC_STREAM_POINTS, LBS_NOTIFY, {}, CRect(7, 20, 210, 150))
        .Group("Group To Contain Measured Points")
        .Edit(IDC_STREAM_LIST_GROUP_NAME)
        .DefButton(IDC_STREAM_LIST_APPLY, "Apply")
        .Check(IDC_STREAM_LIST_INCLUDE_GROUP, "Include Original Group in Name")
        .EndGroup()
        .Button(IDC_STREAM_LIST_MANUAL, "Measure Manually")
        .Group("Automatic Measurement")
        .Button(IDC_STREAM_LIST_SINGLE_POINT, "Single Point")
        .Button(IDC_STREAM_LIST_MULTIPLE_POINTS, "Multiple Points")
        .Button(IDC_STREAM_LIST_STOP, "Stop")
        .EndGroup()
        .Button(IDC_STREAM_LIST_POINT_AT, "Point At")
        .Button(IDOK, "Done");
});
} // namespace

DStreamAutoMeasListPts::DStreamAutoMeasListPts(CTDoc& document, const InstrumentRef& instrument,
                                               const BKWObArray<TargetRef>& points, const CString& measuredGroup,
                                               int stepIndex)
    : StreamAutoMeasDialog(IDD), m_document(document), m_instrument(instrument), m_measuredGroup(measuredGroup)
{
    m_points.Copy(points);
    m_result.SetCode(kResultKind);
    m_result.SetStepIndex(stepIndex);
    MapCommand(IDC_STREAM_LIST_APPLY, &DStreamAutoMeasListPts::OnApply);
    MapCommand(IDC_STREAM_LIST_INCLUDE_GROUP, &DStreamAutoMeasListPts::OnIncludeGroup);
    MapCommand(IDC_STREAM_LIST_MANUAL, &DStreamAutoMeasListPts::OnManual);
    MapCommand(IDC_STREAM_LIST_SINGLE_POINT, &DStreamAutoMeasListPts::OnSinglePoint);
    MapCommand(IDC_STREAM_LIST_MULTIPLE_POINTS, &DStreamAutoMeasListPts::OnMultiplePoints);
    MapCommand(IDC_STREAM_LIST_STOP, &DStreamAutoMeasListPts::OnStop);
    MapCommand(IDC_STREAM_LIST_POINT_AT, &DStreamAutoMeasListPts::OnPointAt);
    MapMessage(kMsgStart, &DStreamAutoMeasListPts::OnStart);
}

void DStreamAutoMeasListPts::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_STREAM_POINTS, m_list);
    DDX_Text(dx, IDC_STREAM_HEADER, m_header);
    DDX_Text(dx, IDC_STREAM_LIST_GROUP_NAME, m_groupName);
    DDX_Check(dx, IDC_STREAM_LIST_INCLUDE_GROUP, m_includeGroup);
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
    m_groupName = m_measuredGroup;
    UpdateData(FALSE);
    PostMessage(kMsgStart);
    return TRUE;
}

LRESULT DStreamAutoMeasListPts::OnStart(WPARAM, LPARAM)
{
    m_list.SetCurSel(0);
    return 0;
}

const TargetRef* DStreamAutoMeasListPts::PointAt(int index) const
{
    if (index < 0 || index >= int(m_points.GetSize()))
        return nullptr;
    const TargetRef& point = m_points[static_cast<unsigned long>(index)];
    return m_document.GetDatabase().IsValidTargetRef(point) ? &point : nullptr;
}

CString DStreamAutoMeasListPts::MeasuredName(int index) const
{
    const TargetRef* point = PointAt(index);
    if (!point)
        return CString();
    const CollectionArray& database = m_document.GetDatabase();
    const CString name = database.GetTarget(*point)->GetName();
    if (!m_includeGroup)
        return name;
    CString joined;
    joined.Format("%s-%s", database.GetBlob(*point)->GetName().GetString(), name.GetString());
    return joined;
}

int DStreamAutoMeasListPts::RefreshRows()
{
    const Collection* active = m_document.GetDatabase().GetActiveCollection();
    const CString collection = active ? active->GetName() : CString();
    const int selected = m_list.GetCurSel();
    m_list.SetRedraw(FALSE);
    int measured = 0;
    for (int row = 0; row < m_list.GetCount(); ++row) {
        const int index = int(m_list.GetItemData(row));
        const CString name = MeasuredName(index);
        CString text = name;
        if (m_document.FindTarget(collection, m_measuredGroup, name)) {
            text.Format("%s%s", name.GetString(), BKWLang.Get("\tMeasured").GetString());
            ++measured;
        } else {
            for (INT_PTR f = 0; f < m_failed.GetSize(); ++f)
                if (int(m_failed[f]) == index)
                    text.Format("%s %s", name.GetString(), BKWLang.Get("\tFailed").GetString());
        }
        m_list.DeleteString(UINT(row));
        m_list.InsertString(row, text);
        m_list.SetItemData(row, DWORD_PTR(index));
    }
    m_list.SetCurSel(selected);
    m_list.SetRedraw(TRUE);
    return measured;
}

void DStreamAutoMeasListPts::MeasurePoint(int index, bool manual)
{
    for (INT_PTR f = m_failed.GetSize() - 1; f >= 0; --f)
        if (int(m_failed[f]) == index)
            m_failed.RemoveAt(f);
    m_currentPoint = index;
    CollectionArray& database = m_document.GetDatabase();
    const TargetRef* point = PointAt(index);
    const Collection* active = database.GetActiveCollection();
    if (!point || !active || !database.IsValidInstrumentRef(m_instrument))
        return;
    database.GetInstrument(m_instrument)->SendMeasurementRequest(active->GetName(), m_measuredGroup,
                                                                 MeasuredName(index),
                                                                 *database.GetTarget(*point)->GetPosition(), manual);
}

void DStreamAutoMeasListPts::MeasureSelected(bool manual)
{
    const int row = m_list.GetCurSel();
    if (row < 0) {
        m_automatic = 0;
        AfxMessageBox(BKWLang.Get("All Done!"));
        return;
    }
    MeasurePoint(int(m_list.GetItemData(row)), manual);
}

void DStreamAutoMeasListPts::OnManual()
{
    if (m_list.GetCurSel() >= 0)
        MeasureSelected(true);
}

void DStreamAutoMeasListPts::OnSinglePoint()
{
    m_automatic = 0;
    MeasureSelected(false);
}

void DStreamAutoMeasListPts::OnMultiplePoints()
{
    m_automatic = 1;
    MeasureSelected(false);
}

void DStreamAutoMeasListPts::OnPointAt()
{
    const int row = m_list.GetCurSel();
    CollectionArray& database = m_document.GetDatabase();
    const TargetRef* point = row >= 0 ? PointAt(int(m_list.GetItemData(row))) : nullptr;
    if (point && database.IsValidInstrumentRef(m_instrument))
        database.GetInstrument(m_instrument)->AimAt(*database.GetTarget(*point)->GetPosition());
}

void DStreamAutoMeasListPts::OnApply()
{
    UpdateData(TRUE);
    m_measuredGroup = m_groupName;
    RefreshRows();
}

void DStreamAutoMeasListPts::OnIncludeGroup()
{
    UpdateData(TRUE);
    RefreshRows();
}

void DStreamAutoMeasListPts::EndRun()
{
    m_automatic = 0;
    if (m_document.m_userInteractionMode.m_mode != VXIPUserInteractionMode::manual)
        PostMessage(WM_CLOSE);
    else
        AfxMessageBox(BKWLang.Get("All Done!"));
}

void DStreamAutoMeasListPts::MoveOn()
{
    int next = -1;
    for (int row = 0; row < m_list.GetCount(); ++row)
        if (int(m_list.GetItemData(row)) == m_currentPoint)
            next = row + 1;
    if (next < 0 || next >= m_list.GetCount()) {
        EndRun();
        return;
    }
    m_list.SetCurSel(next);
    if (m_automatic)
        MeasureSelected(false);
}

void DStreamAutoMeasListPts::OnTargetMeasured(const TargetRef& point)
{
    CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidTargetRef(point) || m_currentPoint < 0 ||
        !StringHelper::NameCompare(database.GetBlob(point)->GetName(), m_measuredGroup) ||
        !StringHelper::NameCompare(database.GetTarget(point)->GetName(), MeasuredName(m_currentPoint)))
        return;
    OnPointMeasured();
}

void DStreamAutoMeasListPts::OnPointMeasured()
{
    RefreshRows();
    if (m_automatic)
        MoveOn();
}

void DStreamAutoMeasListPts::OnPointFailed()
{
    if (m_currentPoint >= 0)
        m_failed.Add(DWORD(m_currentPoint));
    RefreshRows();
    MoveOn();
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

void DStreamAutoMeasListPts::OnOK()
{
    const int measured = RefreshRows();
    const int count = int(m_points.GetSize());
    m_result.SetStatus(measured == count  ? MPResult::kSuccessful
                       : measured == 0    ? MPResult::kFailure
                                          : MPResult::kPartialSuccess);
    m_document.PostMPResult(m_result);
    DestroyWindow();
}

BOOL DStreamAutoMeasListPts::Create(UINT templateId, CWnd* parent)
{
    return StreamAutoMeasDialog::Create(templateId, parent);
}

BOOL DStreamAutoMeasListPts::DestroyWindow()
{
    if (m_document.GetStreamAutoMeas() == this)
        m_document.SetStreamAutoMeas(nullptr);
    return StreamAutoMeasDialog::DestroyWindow();
}

void DStreamAutoMeasListPts::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
