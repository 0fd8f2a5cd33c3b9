/*
 * Runs the property window of one vector group and works directly on that group. Name, notes and
 * display options stay in the dialog until Update writes them back, rebuilds the geometry,
 * refreshes the statistics and redraws the view. The handlers for display settings, colorization
 * and base colour all end in Update, while defaults, applying to other groups, reversing and
 * charts bypass it and use what the group already holds. Closing runs Update once more, then
 * destroys the window and with it the object.
 */
#include "objects/DVCDiag.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionCharts.h"
#include "objects/VectorContainer.h"
#include "objects/VectorGroupChartData.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/VectorGroupReport.h"
#include "reports/Wiggle.h"

namespace
{
constexpr const char* kVectorGroupPlacementSection = "windows";
constexpr const char* kVectorGroupPlacementKey = "DVCDiag";

const platform::DialogRegistration vectorGroupDialog([] {
    return platform::DialogTemplate(DVCDiag::IDD, "Vector Group Properties", CRect(0, 0, 300, 230))
        .Static(-1, "Collection:")
        .Edit(IDC_VG_COLLECTION, ES_READONLY)
        .Static(-1, "Name:")
        .Edit(IDC_VG_NAME)
        .Group("Notes:")
        .Edit(IDC_VG_NOTES, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL)
        .EndGroup()
        .ListView(IDC_VG_STATISTICS, LVS_REPORT | LVS_SHOWSELALWAYS)
        .Button(IDC_VG_BASE_COLOR, "Set Base Color")
        .Button(IDC_VG_COLORIZATION, "Edit Colorization")
        .Button(IDC_VG_DISPLAY_SETTINGS, "Display Settings")
        .Button(IDC_VG_MAKE_DEFAULT, "Make Default")
        .Button(IDC_VG_APPLY_TO, "Apply To...")
        .Button(IDC_VG_REVERSE, "Reverse")
        .Button(IDC_VG_REPORT, "Report")
        .Button(IDC_VG_MAKE_CHART, "Make new Chart")
        .Button(IDC_VG_UPDATE_CHART, "Update Chart")
        .Group("Color Bar")
        .Static(-1, "Show")
        .Button(IDC_VG_SHOW_COLOR_BAR, ">>")
        .Static(-1, "Hide")
        .Button(IDC_VG_HIDE_COLOR_BAR, "<<")
        .Static(IDC_VG_COLOR_BAR, "Color Bar")
        .EndGroup()
        .DefButton(IDC_VG_APPLY, "Update")
        .Button(IDCANCEL, "Done");
});

// The percentage is padded to five characters, so a count of 3 and 4.0 percent read "3 [ 4.00%]".
CString Percent(int count, double percent)
{
    CString text;
    text.Format("%d [%5.2f%%]", count, AdjustDoubleForRounding(percent));
    return text;
}

CString Count(int count)
{
    CString text;
    text.Format("%d", count);
    return text;
}

CString Number(double value)
{
    CString text;
    text.Format("%f", value);
    return text;
}
} // namespace

DVCDiag::DVCDiag(ModelessDialogTracker* tracker, VectorContainer* group)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_statistics(*this)
{
    // No window exists yet, so this only fills members; OnInitDialog brings them into the
    // controls.
    SetVectorGroup(group);
    MapCommand(IDC_VG_APPLY, &DVCDiag::Update);
    MapCommand(IDC_VG_DISPLAY_SETTINGS, &DVCDiag::OnDisplaySettings);
    MapCommand(IDC_VG_COLORIZATION, &DVCDiag::OnEditColorization);
    MapCommand(IDC_VG_BASE_COLOR, &DVCDiag::OnSetBaseColor);
    MapCommand(IDC_VG_SHOW_COLOR_BAR, [this] { ShowColorBar(true); });
    MapCommand(IDC_VG_HIDE_COLOR_BAR, [this] { ShowColorBar(false); });
    MapCommand(IDC_VG_MAKE_DEFAULT, &DVCDiag::OnMakeDefault);
    MapCommand(IDC_VG_APPLY_TO, &DVCDiag::OnApplyTo);
    MapCommand(IDC_VG_REVERSE, &DVCDiag::OnReverse);
    MapCommand(IDC_VG_REPORT, &DVCDiag::OnReport);
    MapCommand(IDC_VG_MAKE_CHART, &DVCDiag::OnMakeChart);
    MapCommand(IDC_VG_UPDATE_CHART, &DVCDiag::OnUpdateChart);
}

// The group must not be null. Only the vector width is taken from its display options here;
// OnInitDialog loads the full set.
void DVCDiag::SetVectorGroup(VectorContainer* group)
{
    m_pGroup = group;
    m_strName = group->GetName();
    VectorContainerDisplayOpt options;
    group->GetDisplayOptions(&options);
    m_editedOptions.m_nVectorWidth = options.m_nVectorWidth;
    CString name;
    // Emptied first, so that a group without an owner list does not show the collection of the
    // group set before it.
    m_strCollection.Empty();
    if (group->GetOwnerList())
        StringHelper::DissectOptionalCollectionAndGroupName(group->GetFullName(), m_strCollection, name);
}

BOOL DVCDiag::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_pGroup->GetDisplayOptions(&m_editedOptions);
    // The list must be attached to its control before styles and columns can be set on it.
    m_statistics.SubclassDlgItem(IDC_VG_STATISTICS, this);
    m_statistics.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_FLATSB | LVS_EX_INFOTIP);
    m_statistics.InsertColumn(0, BKWLang.Get("Name"), LVCFMT_LEFT, 120);
    m_statistics.InsertColumn(1, BKWLang.Get("Value"), LVCFMT_RIGHT, 90);
    m_statistics.EnableToolTips(TRUE);
    m_colorBar.SubclassDlgItem(IDC_VG_COLOR_BAR, this);
    // The bar is given the address of the group's own scale, not that of a copy.
    m_colorBar.SetColorOb(&m_pGroup->GetColorScale());
    FillStatistics();
    // m_colorBarShown starts as true, so this call passes the early return in ShowColorBar and
    // narrows the window once.
    ShowColorBar(false);
    m_notesEdit.SetTextAndStyles(m_pGroup->GetNoteLines());
    UpdateData(FALSE);
    return TRUE;
}

void DVCDiag::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_VG_NOTES, m_notesEdit);
    DDX_Text(dx, IDC_VG_NAME, m_strName);
    DDX_Text(dx, IDC_VG_COLLECTION, m_strCollection);
}

// The figures are read from the colour scale before the list is emptied. The list is then rebuilt
// from scratch, so repeated calls do not pile up rows.
void DVCDiag::FillStatistics()
{
    ColorObVX& scale = m_pGroup->GetColorScale();
    int inCount = 0, outCount = 0;
    double inPercent = 0.0, outPercent = 0.0;
    scale.GetToleranceCounts(inCount, outCount, inPercent, outPercent);
    const struct {
        const char* name;
        CString value;
    } rows[] = {
        {"", ""},
        {"Number of Vectors", Count(int(scale.GetValues().GetSize()))},
        {"In Tolerance", Percent(inCount, inPercent)},
        {"Out of Tolerance", Percent(outCount, outPercent)},
        {"Max", Number(scale.GetMax())},
        {"Min", Number(scale.GetMin())},
        {"Average", Number(scale.GetAvg())},
        {"Std Dev", Number(scale.GetStdDevMeanZero())},
    };
    // Painting is off while the rows are replaced, which avoids flicker; it must be switched on
    // again below or the list would stop showing changes.
    m_statistics.SetRedraw(FALSE);
    m_statistics.DeleteAllItems();
    int row = 0;
    for (const auto& each : rows) {
        // An empty name is inserted without a translation lookup. The returned position, not the
        // counter, addresses the value column.
        const int item = m_statistics.InsertItem(row++, *each.name ? BKWLang.Get(each.name) : CString());
        m_statistics.SetItemText(item, 1, each.value);
    }
    m_statistics.SetRedraw(TRUE);
}

// The controls are read before anything is written, so a field that fails to read leaves the group
// untouched. The options go into the group before UpdateGeometry, so that the rebuild follows
// them, and the statistics are written last.
void DVCDiag::Update()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc || !UpdateData(TRUE))
        return;
    m_colorBar.RedrawBar();
    m_pGroup->SetDisplayOptions(m_editedOptions);
    m_pGroup->SetName(m_strName);
    m_notesEdit.GetText(m_pGroup->GetNoteLines());
    m_pGroup->UpdateGeometry();
    FillStatistics();
    doc->SetModifiedFlag(TRUE);
    doc->UpdateView();
}

// Reached from OnDisplaySettings after OK and from the options dialog's "Update" button while that
// dialog is still open. The copy must come first, because Update passes m_editedOptions on to the
// group.
void DVCDiag::TakeDisplayOptions(const VectorContainerDisplayOpt& options)
{
    m_editedOptions.Copy(options);
    Update();
}

void DVCDiag::RefreshColorControls()
{
    // Without a window there is no bar to draw, so the call does nothing.
    if (GetSafeHwnd())
        m_colorBar.RedrawBar();
}

void DVCDiag::OnDisplaySettings()
{
    // The edit works on a copy, so Cancel keeps m_editedOptions. Naming this dialog as owner
    // enables the "Update" button there; values already sent by that button stay in force after a
    // later Cancel.
    VectorContainerDisplayOpt options(m_editedOptions);
    options.SetOwnerDialog(this);
    if (options.Edit())
        TakeDisplayOptions(options);
}

void DVCDiag::OnEditColorization()
{
    m_pGroup->GetColorScale().PopDialog();
    Update();
}

void DVCDiag::OnSetBaseColor()
{
    ObjectColor& color = m_pGroup->GetColor();
    color.ChooseColor();
    // The group's colour also becomes the middle colour of its scale, which keeps the two in step.
    color.GetColorVector(m_pGroup->GetColorScale().GetOptions().m_midColor);
    Update();
}

// Only the width of the window changes. With a button 90 pixels wide the step is 105, so a window
// of 500 shrinks to 395 and grows back to 500. The early return keeps the same step from being
// taken twice.
void DVCDiag::ShowColorBar(bool show)
{
    if (show == m_colorBarShown)
        return;
    CRect button, own;
    GetDlgItem(IDC_VG_COLORIZATION)->GetWindowRect(&button);
    GetWindowRect(&own);
    const int change = (button.Width() + 15) * (show ? 1 : -1);
    SetWindowPos(nullptr, 0, 0, own.Width() + change, own.Height(), SWP_NOMOVE | SWP_NOZORDER);
    m_colorBarShown = show;
}

void DVCDiag::OnMakeDefault()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    // Both defaults come from the group, so edits in the dialog count only once Update has stored
    // them.
    m_pGroup->GetDisplayOptions(doc->m_pVectorGroupDisplayOpt.get());
    *doc->m_pColorObOpt = m_pGroup->GetColorScale().GetOptions();
}

void DVCDiag::OnApplyTo()
{
    CTDoc* doc = GetCurrentDoc();
    BKWObArray<BlobRef> groups;
    if (!doc || !doc->PickObjects(RUNTIME_CLASS(VectorContainer), groups, false))
        return;
    VectorContainerDisplayOpt options;
    // These are the group's stored options, not m_editedOptions, so edits that are still pending
    // are not handed on.
    m_pGroup->GetDisplayOptions(&options);
    for (unsigned long i = 0; i < groups.GetSize(); ++i) {
        auto* other = DYNAMIC_DOWNCAST(VectorContainer, doc->GetDatabase().GetBlob(groups[i]));
        // A reference that does not lead to a vector group is passed over, and so is this group
        // itself if it was picked too.
        if (!other || other == m_pGroup)
            continue;
        other->SetDisplayOptions(options);
        other->GetColorScale().SetOptions(m_pGroup->GetColorScale().GetOptions());
    }
}

void DVCDiag::OnReverse()
{
    if (AfxMessageBox(BKWLang.Get("Reverse the direction of all vectors in this vector group?"), MB_YESNO) != IDYES)
        return;
    m_pGroup->ReverseAllVectors();
    if (CTDoc* doc = GetCurrentDoc())
        doc->UpdateView();
}

Collection* DVCDiag::OwnerCollection() const
{
    CollectionBlobs* list = m_pGroup->GetOwnerList();
    return list ? list->GetCollection() : nullptr;
}

// Needs a group that is in a collection and has a job. The chart is created before the data sets
// are asked for, so a Cancel in FillChart has to remove it again.
void DVCDiag::OnMakeChart()
{
    Collection* collection = OwnerCollection();
    if (!collection || !m_pGroup->GetDoc())
        return;
    int type = 0;
    if (!CollectionCharts::ChooseChartType(type))
        return;
    CollectionCharts& charts = collection->GetCharts();
    CString name;
    // The number is the chart count plus one: with two charts present the name ends in 3. That
    // number may already be taken, for instance after a chart was deleted, so the name is made
    // unique before the new chart joins the list.
    name.Format("%s - %s %d", LPCTSTR(m_pGroup->GetName()), LPCTSTR(BKWLang.Get("Chart")),
                int(charts.GetSize()) + 1);
    name = charts.MakeUniqueName(name);
    ChartIndex index;
    if (!charts.CreateChart(type, index))
        return;
    Wiggle& chart = *charts.GetAt(index);
    chart.SetName(name);
    if (!FillChart(chart, false))
        charts.DeleteAt(index);
}

// Unlike OnMakeChart, this keeps the chart when FillChart is cancelled, since it existed before.
void DVCDiag::OnUpdateChart()
{
    Collection* collection = OwnerCollection();
    if (!collection || !m_pGroup->GetDoc())
        return;
    CollectionCharts& charts = collection->GetCharts();
    ChartIndex index;
    if (!charts.PickChart(index) || !charts.IsValidIndex(index))
        return;
    FillChart(*charts.GetAt(index), true);
}

// Both callers check that the group has a job, because it is dereferenced here. The labels are set
// after the question, so that Cancel changes nothing in the chart.
bool DVCDiag::FillChart(Wiggle& chart, bool redraw)
{
    WiggleOpt& options = chart.GetOptions();
    const bool twoDataSets = options.GetValuesPerItem() == 2;
    // These are the suggested choices, which the question overwrites with the answer: X against Y
    // for a chart with two values per item, otherwise the magnitude alone.
    int primary = twoDataSets ? kComponentX : kComponentMagnitude;
    int auxiliary = twoDataSets ? kComponentY : kNoComponent;
    if (!VectorContainer::AskChartDataSets(&primary, &auxiliary))
        return false;
    if (twoDataSets) {
        options.xAxisLabel = VectorContainer::GetComponentName(primary);
        options.yAxisLabel = VectorContainer::GetComponentName(auxiliary);
    } else {
        // A one-value chart names its data on its value axis.
        options.yAxisLabel = VectorContainer::GetComponentName(primary);
    }
    CTDoc& doc = *m_pGroup->GetDoc();
    // With neither data set the chart is left without data.
    m_pGroup->FillChartData(chart, primary, auxiliary);
    // OnMakeChart passes false, as its chart has just been created and is opened below.
    if (redraw)
        chart.Redraw();
    chart.OpenChartWindow();
    doc.UpdateTree();
    return true;
}

// "Done" carries IDCANCEL, so closing applies the edits instead of dropping them. A modeless
// window ends with DestroyWindow, not EndDialog.
void DVCDiag::OnCancel()
{
    Update();
    DestroyWindow();
}

void DVCDiag::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kVectorGroupPlacementSection, kVectorGroupPlacementKey, this, 9);
}

void DVCDiag::OnDestroy()
{
    // Saved before the base handler runs, while the window still has its rectangle, and under the
    // same section and key that OnShowWindow reads.
    PersistentWnd::SaveWndRect(kVectorGroupPlacementSection, kVectorGroupPlacementKey, this, 9);
    CDialog::OnDestroy();
}

void DVCDiag::PostNcDestroy()
{
    // The window is gone by now and nothing may touch the object afterwards. It must therefore
    // have been created with new.
    delete this;
}

void DVCDiag::OnReport()
{
    RunVectorGroupReport(*this);
}
