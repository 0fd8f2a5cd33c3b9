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
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/VectorGroupReport.h"
#include "reports/Wiggle.h"

namespace
{
const platform::DialogRegistration vectorGroupDialog([] {
    return platform::DialogTemplate(DVCDiag::IDD, "Vector Group Properties", CRect(0, 0, 220, 150))
        .Static(-1, "Name:")
        .Static(IDC_OBJECT_STATUS, "")
        .Static(IDC_OBJECT_COLLECTION, "")
        .Button(IDC_VG_DISPLAY_SETTINGS, "Display Settings")
        .Button(IDC_VG_COLORIZATION, "Colorization")
        .Button(IDC_VG_MAKE_DEFAULT, "Make Default")
        .Button(IDC_VG_APPLY_TO, "Apply To...")
        .Button(IDC_VG_REVERSE, "Reverse")
        .Button(IDC_VG_REPORT, "Report")
        .Button(IDC_VG_MAKE_CHART, "Make new Chart")
        .Button(IDC_VG_UPDATE_CHART, "Update Chart")
        .Button(IDC_CLOSE, "Close");
});
} // namespace

DVCDiag::DVCDiag(ModelessDialogTracker* tracker, VectorContainer* group)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_pGroup(group)
{
    MapCommand(IDC_VG_DISPLAY_SETTINGS, &DVCDiag::OnDisplaySettings);
    MapCommand(IDC_VG_UPDATE, &DVCDiag::OnDisplayUpdate);
    MapCommand(IDC_VG_COLORIZATION, &DVCDiag::OnColorization);
    MapCommand(IDC_VG_MAKE_DEFAULT, &DVCDiag::OnMakeDefault);
    MapCommand(IDC_VG_APPLY_TO, &DVCDiag::OnApplyTo);
    MapCommand(IDC_VG_REVERSE, &DVCDiag::OnReverse);
    MapCommand(IDC_VG_REPORT, &DVCDiag::OnReport);
    MapCommand(IDC_VG_MAKE_CHART, &DVCDiag::OnMakeChart);
    MapCommand(IDC_VG_UPDATE_CHART, &DVCDiag::OnUpdateChart);
    MapCommand(IDC_CLOSE, &DVCDiag::OnCloseButton);
}

BOOL DVCDiag::OnInitDialog()
{
    m_strName = m_pGroup->GetName();
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    RefreshColorControls();
    return TRUE;
}

void DVCDiag::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_OBJECT_STATUS, m_strName);
    DDX_Text(dx, IDC_OBJECT_COLLECTION, m_strSummary);
}

void DVCDiag::RefreshColorControls()
{
    const ColorObOpt& options = m_pGroup->GetColorScale().GetOptions();
    m_strSummary.Format("%d %s, %s %g / %g", m_pGroup->GetVectors().GetCount(), BKWLang.Get("vectors").GetString(),
                        BKWLang.Get("Tolerance").GetString(), options.m_dHighTolerance, options.m_dLowTolerance);
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void DVCDiag::ReapplyColorSettings()
{
    RefreshColorControls();
    Refresh();
}

void DVCDiag::Refresh()
{
    m_pGroup->UpdateGeometry();
    m_pGroup->NotifyChanged();
    if (CTDoc* doc = m_pGroup->GetDoc())
        doc->UpdateTreeAndView();
}

void DVCDiag::OnDisplaySettings()
{
    m_pGroup->GetDisplayOptions(&m_editedOptions);
    m_editedOptions.SetOwnerDialog(this);
    if (m_editedOptions.Edit())
        OnDisplayUpdate();
    m_editedOptions.SetOwnerDialog(nullptr);
}

void DVCDiag::OnDisplayUpdate()
{
    m_pGroup->SetDisplayOptions(m_editedOptions);
    Refresh();
}

void DVCDiag::OnColorization()
{
    m_pGroup->GetColorScale().OnEdit();
}

void DVCDiag::OnMakeDefault()
{
    CTDoc* doc = m_pGroup->GetDoc();
    if (!doc)
        return;
    m_pGroup->GetDisplayOptions(doc->m_pVectorGroupDisplayOpt.get());
    *doc->m_pColorObOpt = m_pGroup->GetColorScale().GetOptions();
}

void DVCDiag::OnApplyTo()
{
    CTDoc* doc = m_pGroup->GetDoc();
    BKWObArray<BlobRef> groups;
    if (!doc || !doc->PickObjects(RUNTIME_CLASS(VectorContainer), groups, false))
        return;
    VectorContainerDisplayOpt options;
    m_pGroup->GetDisplayOptions(&options);
    for (unsigned long i = 0; i < groups.GetSize(); ++i) {
        auto* other = DYNAMIC_DOWNCAST(VectorContainer, doc->GetDatabase().GetBlob(groups[i]));
        if (!other || other == m_pGroup)
            continue;
        other->SetDisplayOptions(options);
        other->GetColorScale().SetOptions(m_pGroup->GetColorScale().GetOptions());
        other->UpdateGeometry();
        other->NotifyChanged();
    }
    doc->UpdateTreeAndView();
}

void DVCDiag::OnReverse()
{
    if (AfxMessageBox(BKWLang.Get("Reverse the direction of all vectors in this vector group?"), MB_YESNO) != IDYES)
        return;
    m_pGroup->ReverseAllVectors();
    Refresh();
}

Collection* DVCDiag::OwnerCollection() const
{
    CollectionBlobs* list = m_pGroup->GetOwnerList();
    return list ? list->GetCollection() : nullptr;
}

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

bool DVCDiag::FillChart(Wiggle& chart, bool redraw)
{
    WiggleOpt& options = chart.GetOptions();
    const bool twoDataSets = options.GetValuesPerItem() == 2;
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
    FillChartData(doc, *m_pGroup, chart, primary, auxiliary);
    if (redraw)
        chart.Redraw();
    chart.OpenChartWindow();
    doc.UpdateTree();
    return true;
}

void DVCDiag::OnCloseButton()
{
    DestroyWindow();
}

void DVCDiag::OnCancel()
{
    OnCloseButton();
}

void DVCDiag::PostNcDestroy()
{
    delete this;
}

void DVCDiag::OnReport()
{
    RunVectorGroupReport(this, *m_pGroup);
}
