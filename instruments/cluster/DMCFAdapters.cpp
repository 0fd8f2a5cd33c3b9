/*
 * Measures an adapter's two or three positions as named job points and computes from them the
 * single point the adapter stands for. Prepare binds the panel to one cluster point and adapter
 * and must succeed before measuring begins. Measure commands go out through the bar, and results
 * come back later through OnTargetMeasured, which matches them by name. Once the needed positions
 * are in, OnOK computes the location, stores it in the job and passes it to the points panel.
 * Nominals come from the points panel's current point, so its selection has to stay on the
 * prepared point meanwhile.
 */
#include "instruments/cluster/DMCFAdapters.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/DMCF.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
platform::DialogTemplate AdapterPanelTemplate()
{
    platform::DialogTemplate panel(DMCFAdapters::IDD, "", CRect(0, 0, 330, 150));
    panel.WithStyle(WS_POPUP)
        .Static(-1, "Adapter Measurement")
        .Static(IDC_CLUSTER_ADAPTER_POINT, "")
        .Radio(IDC_CLUSTER_ADAPTER_P1, "Point 1", WS_GROUP)
        .Radio(IDC_CLUSTER_ADAPTER_P2, "Point 2")
        .Radio(IDC_CLUSTER_ADAPTER_P3, "Point3")
        .Button(IDC_CLUSTER_MEASURE, "Measure", WS_GROUP)
        .Button(IDC_CLUSTER_ADM_MEASURE, "ADM Measure")
        .Button(IDC_CLUSTER_POINT_AT, "Point At");
    const char* rows[3] = {"Station Line", "Butt Line", "Water Line"};
    for (int axis = 0; axis < 3; ++axis) {
        panel.Static(-1, rows[axis]);
        // The ids run by position first and axis second, so the nine coordinate ids must be
        // consecutive: position 2, axis 1 is the base id plus 7. Prepare and ShowPosition use the
        // same formula.
        for (int position = 0; position < 3; ++position)
            panel.Static(int(IDC_CLUSTER_ADAPTER_COORDINATES) + position * 3 + axis, "");
    }
    panel.DefButton(IDOK, "DONE")
        .Button(IDCANCEL, "Cancel")
        .Button(IDC_CLUSTER_ADAPTER_HIDDEN_P1, "Point 1", WS_DISABLED)
        .Button(IDC_CLUSTER_ADAPTER_HIDDEN_P2, "Point 2", WS_DISABLED)
        .Button(IDC_CLUSTER_ADAPTER_HIDDEN_P3, "Point 3", WS_DISABLED);
    return panel;
}

const platform::DialogRegistration adapterPanel([] { return AdapterPanelTemplate(); });

// Turns the cluster file's adapter type text into a Kind; types outside this table give kNone,
// which makes Prepare refuse the adapter.
int AdapterKindOf(const CString& type)
{
    const struct {
        const char* name;
        int kind;
    } kinds[] = {{"2POINT", DMCFAdapters::kTwoPoint},
                 {"3POINT", DMCFAdapters::kThreePoint},
                 {"2POINTSP", DMCFAdapters::kTwoPointSP},
                 {"3POINTSP", DMCFAdapters::kThreePointSP}};
    for (const auto& k : kinds)
        if (StringHelper::NameCompare(type, k.name))
            return k.kind;
    return DMCFAdapters::kNone;
}
} // namespace

DMCFAdapters::DMCFAdapters() : CDialog(IDD)
{
    MapCommand(IDC_CLUSTER_MEASURE, &DMCFAdapters::OnMeasure);
    MapCommand(IDC_CLUSTER_ADM_MEASURE, &DMCFAdapters::OnADMMeasure);
    MapCommand(IDC_CLUSTER_POINT_AT, &DMCFAdapters::OnPointAt);
}

BOOL DMCFAdapters::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The hidden buttons stay in the template but are taken off the screen here; a missing one is
    // passed over.
    for (UINT id : {IDC_CLUSTER_ADAPTER_HIDDEN_P1, IDC_CLUSTER_ADAPTER_HIDDEN_P2, IDC_CLUSTER_ADAPTER_HIDDEN_P3})
        if (CWnd* button = GetDlgItem(int(id)))
            button->ShowWindow(SW_HIDE);
    UpdateData(FALSE);
    return TRUE;
}

void DMCFAdapters::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_CLUSTER_ADAPTER_P1, m_selected);
    DDX_Text(dx, IDC_CLUSTER_ADAPTER_POINT, m_pointName);
}

// Kinds other than the two three-point ones count as two positions, kNone included, so the answer
// means something only after Prepare has accepted an adapter.
int DMCFAdapters::PositionCount() const
{
    return m_kind == kThreePoint || m_kind == kThreePointSP ? 3 : 2;
}

// Looks only at the positions the kind uses; for a two-point adapter the third flag is ignored.
bool DMCFAdapters::AreAllMeasured() const
{
    for (int i = 0; i < PositionCount(); ++i)
        if (!m_measured[i])
            return false;
    return true;
}

// Positions count from 0 in the code and from 1 in names: point "A7" at position 0 gives "A7Pt1".
// OnTargetMeasured recognises results by this same name, so both sides must keep using this
// method.
CString DMCFAdapters::PositionName(int position) const
{
    CString name;
    name.Format("%sPt%d", m_pointName.GetString(), position + 1);
    return name;
}

bool DMCFAdapters::Prepare(int group, int point, const TAdapters& adapter)
{
    // Both checks come before any member changes, so a refused call leaves the previous
    // preparation as it was.
    const int kind = AdapterKindOf(adapter.m_Type);
    if (!m_bar->IsValidPoint(group, point) || kind == kNone)
        return false;
    m_bar->GetGroupAndPointNames(group, point, m_groupName, m_pointName);
    m_kind = kind;
    // Only the address is kept, so the adapter must stay alive until OnOK has used it.
    m_adapter = &adapter;
    m_current = 0;
    // The flags of all three positions are cleared, whatever the kind, so nothing from an earlier
    // point counts as measured. The old vectors stay in m_positions, but the flags keep OnOK from
    // using them.
    for (int i = 0; i < 3; ++i) {
        m_measured[i] = 0;
        for (int axis = 0; axis < 3; ++axis)
            SetDlgItemText(int(IDC_CLUSTER_ADAPTER_COORDINATES) + i * 3 + axis, "");
    }
    if (CWnd* done = GetDlgItem(IDOK))
        done->EnableWindow(FALSE);
    if (CWnd* third = GetDlgItem(IDC_CLUSTER_ADAPTER_P3))
        third->EnableWindow(PositionCount() == 3);
    UpdateData(FALSE);
    return true;
}

void DMCFAdapters::ShowPosition(int position)
{
    const double values[3] = {m_positions[position].x, m_positions[position].y, m_positions[position].z};
    for (int axis = 0; axis < 3; ++axis) {
        CString text;
        text.Format("%8.3f", values[axis]);
        SetDlgItemText(int(IDC_CLUSTER_ADAPTER_COORDINATES) + position * 3 + axis, text);
    }
}

// Takes a job point as a position only if its group is the cluster group's "Adapt" group and its
// name is one of the position names. Other points are ignored, and measuring a position again
// overwrites it.
void DMCFAdapters::OnTargetMeasured(const TargetRef& reference)
{
    CollectionArray& database = m_bar->GetDocument().GetDatabase();
    if (!database.IsValidTargetRef(reference))
        return;
    const Container* group = database.GetTargetGroup(reference);
    if (!group || !StringHelper::NameCompare(group->GetName(), AdapterGroupName()))
        return;
    const Target& measured = *database.GetTarget(reference);
    int position = -1;
    for (int i = 0; i < 3; ++i)
        if (StringHelper::NameCompare(measured.GetName(), PositionName(i)))
            position = i;
    if (position < 0)
        return;
    m_positions[position] = *measured.GetPosition();
    m_measured[position] = 1;
    ShowPosition(position);
    if (CWnd* done = GetDlgItem(IDOK))
        done->EnableWindow(AreAllMeasured());
    if (!m_automatic)
        return;
    // For a two-point adapter, m_current goes from 0 to 1 after the first result and position 1 is
    // measured next; the second result makes it 2, which equals the count and finishes through
    // OnOK.
    if (++m_current < PositionCount())
        MeasureCurrentAtNominal();
    else
        OnOK();
}

void DMCFAdapters::MeasureAtNominal(int position)
{
    Vector nominal;
    // Positions are numbered from 1 in the points panel's nominal lookup, hence the added one.
    m_bar->GetPointsPanel().GetAdapterPointNominal(position + 1, nominal);
    m_bar->MeasureByNameAtPoint(AdapterGroupName(), PositionName(position), nominal);
    Delay(6000);
}

void DMCFAdapters::MeasureCurrentAtNominal()
{
    MeasureAtNominal(m_current);
}

void DMCFAdapters::OnMeasure()
{
    // Brings the radio choice into m_selected, which otherwise still holds the value of the last
    // exchange.
    UpdateData(TRUE);
    m_bar->MeasureByName(AdapterGroupName(), PositionName(m_selected));
}

void DMCFAdapters::OnADMMeasure()
{
    UpdateData(TRUE);
    MeasureAtNominal(m_selected);
}

void DMCFAdapters::OnPointAt()
{
    UpdateData(TRUE);
    if (!m_bar->m_located)
        return;
    Vector nominal;
    m_bar->GetPointsPanel().GetAdapterPointNominal(m_selected + 1, nominal);
    m_bar->PointAt(nominal);
    Delay(6000);
}

void DMCFAdapters::OnOK()
{
    // The automatic sequence calls this method directly, without the "DONE" button, so the
    // disabled button alone does not guard the calculation.
    if (!m_adapter || !AreAllMeasured())
        return;
    Vector location;
    if (PositionCount() == 2)
        m_adapter->ExtendPoint(m_positions[0], m_positions[1], location);
    else
        m_adapter->LocateFromThreePoints(m_positions[0], m_positions[1], m_positions[2], location);
    Collection* collection = m_bar->GetActiveCollection();
    TargetRef point;
    // The point goes in under the cluster group's and point's own names, not the "Adapt" ones, so
    // it stands as the measurement of the cluster point itself. The collection name is empty when
    // no collection is active.
    m_bar->GetDocument().AddTargetByName(point, collection ? collection->GetName() : CString(), m_groupName, m_pointName,
                                         location);
    // The panel changes first because the points panel may start the next measurement of a run
    // while it handles this point.
    m_bar->ShowPanel(DMCF::kPointsPanel);
    m_bar->GetPointsPanel().OnTargetMeasured(point);
}

void DMCFAdapters::OnCancel()
{
    m_bar->ShowPanel(DMCF::kPointsPanel);
    // During a run this moves on to the next row and leaves the cancelled point without a result;
    // outside a run it only clears the watch items.
    m_bar->GetPointsPanel().OnInterfaceNext();
}
