#include "instruments/dialogs/DStreamAutoMeas.h"

#include "document/CTDoc.h"
#include "document/database/BlobIndex.h"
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
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration streamDialog([] {
    return platform::DialogTemplate(DStreamAutoMeas::IDD, "Streamlined Auto-Measure", CRect(0, 0, 200, 240))
        .Static(IDC_STREAM_HEADER, "")
        .List(IDC_STREAM_POINTS, LBS_NOTIFY, {}, CRect(7, 20, 190, 150))
        .Group("Measure")
        .Button(IDC_STREAM_SINGLE_POINT, "Single Point")
        .EndGroup()
        .Group("Automatic")
        .Button(IDC_STREAM_START, "Start")
        .Button(IDC_STREAM_STOP, "Stop")
        .EndGroup()
        .Button(IDC_STREAM_POINT_AT, "Point At");
});
} // namespace

DStreamAutoMeas::DStreamAutoMeas(CTDoc& document, const InstrumentRef& instrument, const BlobRef& group,
                                 const CString& measuredGroup, int stepIndex, Collection* collection)
    : StreamAutoMeasDialog(IDD), m_document(document), m_instrument(instrument), m_group(group), m_measuredGroup(measuredGroup),
      m_hasCollection(collection != nullptr)
{
    if (collection)
        m_collection = collection->GetRef();
    m_result.SetCode(kResultKind);
    m_result.SetStepIndex(stepIndex);
    MapCommand(IDC_STREAM_SINGLE_POINT, &DStreamAutoMeas::OnSinglePoint);
    MapCommand(IDC_STREAM_START, &DStreamAutoMeas::OnStartRun);
    MapCommand(IDC_STREAM_STOP, &DStreamAutoMeas::OnStopRun);
    MapCommand(IDC_STREAM_POINT_AT, &DStreamAutoMeas::OnPointAt);
    MapMessage(kMsgStart, &DStreamAutoMeas::OnStart);
}

void DStreamAutoMeas::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_STREAM_POINTS, m_list);
    DDX_Text(dx, IDC_STREAM_HEADER, m_header);
}

BOOL DStreamAutoMeas::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    int count = 0;
    if (Container* group = GetGroup()) {
        const ContainerTargetArray& targets = group->GetTargets();
        count = int(targets.GetSize());
        for (int i = 0; i < count; ++i)
            m_list.SetItemData(m_list.AddString(targets.GetAt(static_cast<unsigned long>(i))->GetName()), DWORD_PTR(i));
        m_header.Format("%s %s, %d %s", BKWLang.Get("Group:").GetString(), group->GetName().GetString(), count,
                        BKWLang.Get("points").GetString());
    }
    m_list.SetCurSel(0);
    UpdateData(FALSE);
    PostMessage(kMsgStart);
    return TRUE;
}

LRESULT DStreamAutoMeas::OnStart(WPARAM, LPARAM)
{
    m_list.SetCurSel(0);
    if (m_document.m_userInteractionMode.m_mode != VXIPUserInteractionMode::manual)
        OnStartRun();
    return 0;
}

Container* DStreamAutoMeas::GetGroup() const
{
    const CollectionArray& database = m_document.GetDatabase();
    return database.IsValidGroupRef(m_group) ? database.GetTargetGroup(m_group) : nullptr;
}

Collection* DStreamAutoMeas::GetMeasuredCollection() const
{
    if (!m_hasCollection)
        return m_document.GetDatabase().GetActiveCollection();
    return m_collection.IsValid() ? m_document.GetDatabase().GetCollection(m_collection) : nullptr;
}

void DStreamAutoMeas::OnBlobRemoved(const BlobRef& removed)
{
    if (m_group.IsValid() && m_group.AdjustForRemovedItem(removed))
        m_group.Invalidate();
}

void DStreamAutoMeas::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    m_group.Replace(from, to);
}

void DStreamAutoMeas::OnCollectionRemoved(const CollectionRef& removed)
{
    if (m_group.IsValid() && m_group.AdjustForRemovedCollection(removed))
        m_group.Invalidate();
    if (m_instrument.IsValid() && m_instrument.AdjustForRemovedCollection(removed))
        m_instrument.Invalidate();
    if (m_hasCollection && m_collection.IsValid() && m_collection.AdjustForRemovedCollection(removed))
        m_collection.Invalidate();
}

void DStreamAutoMeas::OnInstrumentRemoved(const InstrumentRef& removed)
{
    if (m_instrument.IsValid() && m_instrument.AdjustForRemoval(removed))
        m_instrument.Invalidate();
}

void DStreamAutoMeas::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    m_instrument.Redirect(from, to);
}

void DStreamAutoMeas::MeasureSelected()
{
    const int row = m_list.GetCurSel();
    if (row < 0) {
        m_automatic = 0;
        AfxMessageBox(BKWLang.Get("All Done!"));
        return;
    }
    const int index = int(m_list.GetItemData(row));
    Container* group = GetGroup();
    CollectionArray& database = m_document.GetDatabase();
    if (!group || index >= int(group->GetTargets().GetSize()) || !database.IsValidInstrumentRef(m_instrument))
        return;
    const Target& point = *group->GetTargets().GetAt(static_cast<unsigned long>(index));
    m_currentPoint = index;
    m_currentName = point.GetName();
    Collection* collection = GetMeasuredCollection();
    if (!collection)
        return;
    database.GetInstrument(m_instrument)->SendMeasurementRequest(collection->GetName(),
                                                                 m_measuredGroup, m_currentName,
                                                                 *point.GetPosition(), false);
}

void DStreamAutoMeas::OnSinglePoint()
{
    m_automatic = 0;
    MeasureSelected();
}

void DStreamAutoMeas::OnStartRun()
{
    if (m_automatic)
        return;
    m_automatic = 1;
    MeasureSelected();
}

void DStreamAutoMeas::OnPointAt()
{
    const int row = m_list.GetCurSel();
    Container* group = GetGroup();
    CollectionArray& database = m_document.GetDatabase();
    if (row < 0 || !group || !database.IsValidInstrumentRef(m_instrument))
        return;
    const int index = int(m_list.GetItemData(row));
    if (index < int(group->GetTargets().GetSize()))
        database.GetInstrument(m_instrument)->AimAt(*group->GetTargets().GetAt(static_cast<unsigned long>(index))->GetPosition());
}

void DStreamAutoMeas::MarkCurrentRow(const char* mark)
{
    for (int row = 0; row < m_list.GetCount(); ++row) {
        if (int(m_list.GetItemData(row)) != m_currentPoint)
            continue;
        const bool selected = m_list.GetCurSel() == row;
        m_list.DeleteString(UINT(row));
        m_list.InsertString(row, m_currentName + BKWLang.Get(mark));
        m_list.SetItemData(row, DWORD_PTR(m_currentPoint));
        if (selected)
            m_list.SetCurSel(row);
        return;
    }
}

void DStreamAutoMeas::MoveOn(bool measureNext)
{
    const int next = m_list.GetCurSel() + 1;
    if (next < m_list.GetCount()) {
        m_list.SetCurSel(next);
        if (measureNext)
            MeasureSelected();
        return;
    }
    m_automatic = 0;
    if (m_document.m_userInteractionMode.m_mode != VXIPUserInteractionMode::manual)
        PostMessage(WM_CLOSE);
    else
        AfxMessageBox(BKWLang.Get("All Done!"));
}

void DStreamAutoMeas::OnTargetMeasured(const TargetRef& point)
{
    CollectionArray& database = m_document.GetDatabase();
    const Blob* group = database.IsValidTargetRef(point) ? database.GetBlob(point) : nullptr;
    const Target* target = group ? database.GetTarget(point) : nullptr;
    if (!target || !StringHelper::NameCompare(group->GetName(), m_measuredGroup) ||
        !StringHelper::NameCompare(target->GetName(), m_currentName))
        return;
    MarkCurrentRow("\tMeasured");
    if (m_automatic)
        MoveOn(true);
}

void DStreamAutoMeas::OnPointFailed()
{
    MarkCurrentRow("\tFAILED");
    MoveOn(m_automatic != 0);
}

LONG DStreamAutoMeas::Completeness() const
{
    // Nothing measured at all is a failure of the waiting step (a status outside the three would let
    // the run end as a clean one).
    Collection* collection = GetMeasuredCollection();
    BlobIndex found;
    if (!collection || !collection->GetBlobs().FindGroup(m_measuredGroup, found))
        return MPResult::kFailure;
    const auto* measured = dynamic_cast<const Container*>(collection->GetBlobs().GetAt(found));
    const Container* group = GetGroup();
    if (!measured || !group)
        return MPResult::kFailure;
    for (unsigned long i = 0; i < group->GetTargets().GetSize(); ++i)
        if (!measured->GetTargets().HasTarget(group->GetTargets().GetAt(i)->GetName()))
            return MPResult::kPartialSuccess;
    return MPResult::kSuccessful;
}

void DStreamAutoMeas::OnClose()
{
    m_result.SetStatus(Completeness());
    m_document.PostMPResult(m_result);
    DestroyWindow();
}

BOOL DStreamAutoMeas::Create(UINT templateId, CWnd* parent)
{
    return StreamAutoMeasDialog::Create(templateId, parent);
}

BOOL DStreamAutoMeas::DestroyWindow()
{
    if (m_document.GetStreamAutoMeas() == this)
        m_document.SetStreamAutoMeas(nullptr);
    return StreamAutoMeasDialog::DestroyWindow();
}

void DStreamAutoMeas::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
