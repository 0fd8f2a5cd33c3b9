#include "instruments/dialogs/DMultiMeasureMakeVG.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration makeVectorGroupDialog([] {
    return platform::DialogTemplate(DMultiMeasureMakeVG::IDD, "Make Vector Group", CRect(0, 0, 200, 170))
        .Static(-1, "Name for new Vector Group")
        .Edit(IDC_MMVG_NAME)
        .Group("Copy vectors with status:")
        .Check(IDC_MMVG_NONE, "None")
        .Check(IDC_MMVG_MEASURED, "Measured:")
        .Group("Tolerance")
        .Check(IDC_MMVG_OK, "Ok")
        .Check(IDC_MMVG_OUT_PLUS, "OUT +")
        .Check(IDC_MMVG_OUT_MINUS, "OUT -")
        .EndGroup()
        .Check(IDC_MMVG_FAILED, "Failed")
        .Check(IDC_MMVG_SKIPPED, "Skipped")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DMultiMeasureMakeVG::DMultiMeasureMakeVG(const std::vector<DMultiMeasure::MMItem>& items,
                                         const VectorContainer& nominal, Collection& collection)
    : CDialog(IDD), m_items(items), m_nominal(nominal), m_collection(collection)
{
    MapCommand(IDC_MMVG_MEASURED, &DMultiMeasureMakeVG::EnableToleranceBoxes);
}

BOOL DMultiMeasureMakeVG::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_strName = m_collection.GetBlobs().MakeUniqueName(m_nominal.GetName(), RUNTIME_CLASS(VectorContainer), TRUE);
    UpdateData(FALSE);
    EnableToleranceBoxes();
    return TRUE;
}

void DMultiMeasureMakeVG::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_MMVG_NAME, m_strName);
    DDX_Check(dx, IDC_MMVG_NONE, m_bNone);
    DDX_Check(dx, IDC_MMVG_MEASURED, m_bMeasured);
    DDX_Check(dx, IDC_MMVG_FAILED, m_bFailed);
    DDX_Check(dx, IDC_MMVG_SKIPPED, m_bSkipped);
    DDX_Check(dx, IDC_MMVG_OK, m_bOk);
    DDX_Check(dx, IDC_MMVG_OUT_PLUS, m_bOutPlus);
    DDX_Check(dx, IDC_MMVG_OUT_MINUS, m_bOutMinus);
}

void DMultiMeasureMakeVG::EnableToleranceBoxes()
{
    const BOOL measured = IsDlgButtonChecked(IDC_MMVG_MEASURED) == BST_CHECKED;
    for (UINT id : {IDC_MMVG_OK, IDC_MMVG_OUT_PLUS, IDC_MMVG_OUT_MINUS})
        GetDlgItem(id)->EnableWindow(measured);
}

bool DMultiMeasureMakeVG::IsChosen(const DMultiMeasure::MMItem& item) const
{
    using Item = DMultiMeasure::MMItem;
    switch (item.status) {
    case Item::none:
        return m_bNone != 0;
    case Item::failed:
        return m_bFailed != 0;
    case Item::skipped:
        return m_bSkipped != 0;
    case Item::measured:
        if (!m_bMeasured)
            return false;
        return item.tolerance == Item::outPlus ? m_bOutPlus != 0
               : item.tolerance == Item::outMinus ? m_bOutMinus != 0
                                                  : m_bOk != 0;
    default:
        return false;
    }
}

void DMultiMeasureMakeVG::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    auto* group = static_cast<VectorContainer*>(m_collection.GetBlobs().CreateVectorGroup(m_strName));
    group->m_dMagnification = m_nominal.m_dMagnification;
    int copied = 0;
    for (const DMultiMeasure::MMItem& item : m_items) {
        if (!IsChosen(item))
            continue;
        group->AddVector(item.nominal->Clone());
        ++copied;
    }
    group->UpdateGeometry();
    CString message;
    if (copied > 0) {
        message.Format(BKWLang.Get("New Vector Group created with %d vectors.\nName: %s"), copied,
                       group->GetFullName().GetString());
        AfxMessageBox(message);
    } else {
        m_collection.GetCollectionArray()->RemoveBlob(group->GetRef());
        BKWLang.ShowMessage("There are no vectors with this criteria.");
    }
    CDialog::OnOK();
}
