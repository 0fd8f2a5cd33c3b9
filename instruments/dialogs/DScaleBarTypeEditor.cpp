#include "instruments/dialogs/DScaleBarTypeEditor.h"

#include "document/TextExchange.h"
#include "instruments/ScaleBarType.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration scaleTypeEditor([] {
    return platform::DialogTemplate(DScaleBarTypeEditor::IDD, "Scale-Bar Type", CRect(0, 0, 200, 120))
        .Static(-1, "Name")
        .Edit(IDC_SCALE_TYPE_NAME)
        .Static(-1, "Length")
        .Edit(IDC_SCALE_TYPE_LENGTH)
        .Static(-1, "Uncertainty")
        .Edit(IDC_SCALE_TYPE_UNCERTAINTY)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DScaleBarTypeEditor::DScaleBarTypeEditor(ScaleBarType& type, CWnd* parent)
    : CDialog(IDD, parent), m_type(type), m_strName(type.m_strName), m_dLength(type.m_dLength),
      m_dUncertainty(type.m_dUncertainty)
{
}

BOOL DScaleBarTypeEditor::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DScaleBarTypeEditor::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_SCALE_TYPE_NAME, m_strName);
    DDX_TextDouble(dx, IDC_SCALE_TYPE_LENGTH, m_dLength);
    DDX_TextDouble(dx, IDC_SCALE_TYPE_UNCERTAINTY, m_dUncertainty);
}

void DScaleBarTypeEditor::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_type.m_strName = m_strName;
    m_type.m_dLength = m_dLength;
    m_type.m_dUncertainty = m_dUncertainty;
    EndDialog(IDOK);
}
