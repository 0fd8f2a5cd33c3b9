#include "instruments/dialogs/DScaleBarEditor.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/dialogs/DPickScaleType.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration scaleBarEditor([] {
    return platform::DialogTemplate(DScaleBarEditor::IDD, "Scale-Bar", CRect(0, 0, 260, 240))
        .Group("Begin Target")
        .Edit(IDC_SCALE_BAR_BEGIN_COLLECTION)
        .Edit(IDC_SCALE_BAR_BEGIN_GROUP)
        .Edit(IDC_SCALE_BAR_BEGIN_POINT)
        .EndGroup()
        .Group("End Target")
        .Edit(IDC_SCALE_BAR_END_COLLECTION)
        .Edit(IDC_SCALE_BAR_END_GROUP)
        .Edit(IDC_SCALE_BAR_END_POINT)
        .EndGroup()
        .Group("Parameters")
        .Edit(IDC_SCALE_BAR_LENGTH)
        .Edit(IDC_SCALE_BAR_UNCERTAINTY)
        .Button(IDC_SCALE_BAR_PICK_TYPE, "Pick From Type List")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DScaleBarEditor::DScaleBarEditor(ScaleBar& bar, CTDoc& document, CWnd* parent)
    : CDialog(IDD, parent), m_bar(bar), m_document(document), m_strBeginCollection(bar.m_strBeginCollection),
      m_strBeginGroup(bar.m_strBeginGroup), m_strBeginPoint(bar.m_strBeginPoint),
      m_strEndCollection(bar.m_strEndCollection), m_strEndGroup(bar.m_strEndGroup), m_strEndPoint(bar.m_strEndPoint),
      m_dLength(bar.m_dLength), m_dUncertainty(bar.m_dUncertainty)
{
    MapCommand(IDC_SCALE_BAR_PICK_TYPE, &DScaleBarEditor::OnPickType);
}

BOOL DScaleBarEditor::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DScaleBarEditor::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_SCALE_BAR_BEGIN_COLLECTION, m_strBeginCollection);
    DDX_Text(dx, IDC_SCALE_BAR_BEGIN_GROUP, m_strBeginGroup);
    DDX_Text(dx, IDC_SCALE_BAR_BEGIN_POINT, m_strBeginPoint);
    DDX_Text(dx, IDC_SCALE_BAR_END_COLLECTION, m_strEndCollection);
    DDX_Text(dx, IDC_SCALE_BAR_END_GROUP, m_strEndGroup);
    DDX_Text(dx, IDC_SCALE_BAR_END_POINT, m_strEndPoint);
    DDX_TextDouble(dx, IDC_SCALE_BAR_LENGTH, m_dLength);
    DDX_TextDouble(dx, IDC_SCALE_BAR_UNCERTAINTY, m_dUncertainty);
}

// The type's length and uncertainty replace the fields; the names keep what was typed.
void DScaleBarEditor::OnPickType()
{
    DPickScaleType types(m_document, this);
    if (types.DoModal() != IDOK)
        return;
    const BKWObArray<ScaleBarType>& list = m_document.m_pScaleBars->m_types;
    if (types.m_nSelection < 0 || static_cast<unsigned long>(types.m_nSelection) >= list.GetSize())
        return;
    if (!UpdateData(TRUE))
        return;
    m_dLength = list[static_cast<unsigned long>(types.m_nSelection)].m_dLength;
    m_dUncertainty = list[static_cast<unsigned long>(types.m_nSelection)].m_dUncertainty;
    UpdateData(FALSE);
}

void DScaleBarEditor::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // The collections take no part: a bar between the same point of two collections is accepted.
    if (!m_strBeginGroup.IsEmpty() && !m_strEndGroup.IsEmpty() &&
        StringHelper::NameCompare(m_strBeginGroup, m_strEndGroup) &&
        StringHelper::NameCompare(m_strBeginPoint, m_strEndPoint)) {
        AfxMessageBox(BKWLang.Get("Both targets are the same!"), MB_OK);
        return;
    }
    m_bar.m_strBeginCollection = m_strBeginCollection;
    m_bar.m_strBeginGroup = m_strBeginGroup;
    m_bar.m_strBeginPoint = m_strBeginPoint;
    m_bar.m_strEndCollection = m_strEndCollection;
    m_bar.m_strEndGroup = m_strEndGroup;
    m_bar.m_strEndPoint = m_strEndPoint;
    m_bar.m_dLength = m_dLength;
    m_bar.m_dUncertainty = m_dUncertainty;
    EndDialog(IDOK);
}
