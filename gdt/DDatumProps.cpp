#include "gdt/DDatumProps.h"

#include "document/CTDoc.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/DatumBase.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/PointBucket.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "surfacing/CloudThinner.h"

namespace
{
platform::DialogTemplate DatumPropsTemplate()
{
    platform::DialogTemplate dialog(DDatumProps::IDD, "Datum", CRect(0, 0, 145, 407));
    dialog.WithStyle(WS_POPUP | WS_CAPTION);
    DDatumProps::AddSharedControls(dialog, 3, 1)
        .Check(IDC_PROPS_MEASURED_INDIRECTLY, "Measured Indirectly", 0, CRect(30, 32, 115, 42))
        .DefButton(IDOK, "Save && Close", 0, CRect(20, 386, 70, 400))
        .Button(IDCANCEL, "Cancel", 0, CRect(75, 386, 125, 400));
    return dialog;
}
const platform::DialogRegistration datumPropsDialog([] { return DatumPropsTemplate(); });

// The datum's feature when it is a cylinder.
GDTFeatureCylinder* CylinderOf(DatumBase& datum)
{
    return dynamic_cast<GDTFeatureCylinder*>(datum.GetFeature());
}

// Enter ends the nominal-point pick of the open datum properties dialog.
const bool g_datumNominalPicksRegistered = [] {
    SelectionBodies::Register("DDatumProps::OnNominalPointsForDatumInspection", [](SelectionBodyCall& call) {
        DDatumProps* dialog = nullptr;
        if (call.doc.m_pSelection->GetDatumDialog(&dialog) && dialog)
            dialog->OnNominalPointsPicked(DDatumProps::PickedReferences(*call.doc.m_pSelection));
    });
    return true;
}();
} // namespace

DDatumProps::DDatumProps(ModelessDialogTracker* tracker, DatumBase* datum, CWnd* parent)
    : InspectionPropsDialog(IDD, tracker, datum, parent)
{
}

void DDatumProps::DoDataExchange(CDataExchange* dx)
{
    InspectionPropsDialog<DatumBase, DatumKindFields>::DoDataExchange(dx);
    DDX_Check(dx, int(IDC_PROPS_MEASURED_INDIRECTLY), m_kindFields.m_measuredIndirectly);
}

int DDatumProps::ItemUsesJobThinning() const
{
    return m_item->GetUseJobThinning();
}

void DDatumProps::SetPending(SelectionWrapper& selection, bool pending)
{
    selection.SetDatumDialog(pending ? this : nullptr);
}

bool DDatumProps::IsPendingIn(const SelectionWrapper& selection) const
{
    DDatumProps* pending = nullptr;
    return selection.GetDatumDialog(&pending) && pending == this;
}

BOOL DDatumProps::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_viewSet = m_item->GetPresetView(*m_view) ? 1 : 0;
    *m_thinner = m_item->GetOwnCloudThinner();
    RefreshViewAndPointLabels();
    if (GDTFeatureCylinder* cylinder = CylinderOf(*m_item)) {
        ShowCylinderSettings(*cylinder, cylinder->IsHole() ? "HOLE" : "PIN");
        return TRUE;
    }
    ShortenBetween(IDC_PROPS_CYLINDER_GROUP, IDC_PROPS_NOMINAL_GROUP);
    HideCylinderSettings();
    return TRUE;
}

void DDatumProps::OnOK()
{
    UpdateData(TRUE);
    if (GDTFeatureBase* feature = m_item->GetFeature())
        feature->SetMeasuredIndirectly(m_kindFields.m_measuredIndirectly);
    if (m_viewSet)
        m_item->SetPresetView(*m_view);
    else
        m_item->ClearPresetView();
    m_item->GetNominalPoints().DeleteAll();
    m_item->GetNominalPoints().CopyFrom(*m_nominalPoints);
    m_item->SetUseJobThinning(m_useGlobalThinning);
    m_item->GetOwnCloudThinner() = *m_thinner;
    if (GDTFeatureCylinder* cylinder = CylinderOf(*m_item))
        StoreCylinderSettings(*cylinder);
    EndNominalPicking();
    PostMessage(WM_CLOSE);
}
