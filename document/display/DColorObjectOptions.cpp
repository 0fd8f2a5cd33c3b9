#include "document/display/DColorObjectOptions.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration colorObjectDialog([] {
    return platform::DialogTemplate(DColorObjectOptions::IDD, "Colorized Object Options", CRect(0, 0, 220, 200))
        .Static(IDC_COLOR_OBJECT_KEY, "Color Bar", SS_NOTIFY)
        .Button(IDC_COLOR_OBJECT_EDIT, "Edit Colorization")
        .Button(IDC_COLOR_OBJECT_DEFAULT, "Default")
        .Button(IDC_COLOR_OBJECT_VECTOR_OPTIONS, "Vector Group Display Options")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DColorObjectOptions::DColorObjectOptions(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_COLOR_OBJECT_EDIT, &DColorObjectOptions::OnEditColorization);
    MapCommand(IDC_COLOR_OBJECT_KEY, &DColorObjectOptions::OnEditColorization);
    MapCommand(IDC_COLOR_OBJECT_DEFAULT, &DColorObjectOptions::OnDefault);
    MapCommand(IDC_COLOR_OBJECT_VECTOR_OPTIONS, &DColorObjectOptions::OnVectorGroupOptions);
}

BOOL DColorObjectOptions::OnInitDialog()
{
    m_key.SubclassDlgItem(IDC_COLOR_OBJECT_KEY, this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (CWnd* button = GetDlgItem(IDC_COLOR_OBJECT_DEFAULT))
        button->ShowWindow(SW_HIDE);
    m_scale.SetOptions(m_colorOptions);
    m_key.SetColorOb(&m_scale);
    return TRUE;
}

void DColorObjectOptions::OnEditColorization()
{
    m_scale.SetOptions(m_colorOptions);
    if (m_scale.PopDialog() != 1)
        return;
    m_colorOptions = m_scale.GetOptions();
    UpdateData(TRUE);
    m_key.RedrawBar();
}

void DColorObjectOptions::OnDefault()
{
    UpdateData(TRUE);
    m_key.RedrawBar();
}

void DColorObjectOptions::OnVectorGroupOptions()
{
    VectorContainerDisplayOpt edited(m_vectorOptions);
    if (edited.Edit())
        m_vectorOptions = edited;
}
