#include "document/editing/DEditPoint.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration editPointDialog([] {
    return platform::DialogTemplate(DEditPoint::IDD, "Edit Point Coordinates", CRect(0, 0, 200, 110))
        .Static(IDC_EDIT_POINT_CAPTION, "")
        .Static(-1, "X")
        .Edit(IDC_EDIT_POINT_X)
        .Static(-1, "Y")
        .Edit(IDC_EDIT_POINT_Y)
        .Static(-1, "Z")
        .Edit(IDC_EDIT_POINT_Z)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DEditPoint::DEditPoint(CWnd* parent) : CDialog(IDD, parent)
{
    for (UINT id : {IDC_EDIT_POINT_X, IDC_EDIT_POINT_Y, IDC_EDIT_POINT_Z})
        MapControl(EN_CHANGE, id, [this] { m_changed = true; });
}

BOOL DEditPoint::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_changed = false;
    return TRUE;
}

void DEditPoint::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_EDIT_POINT_CAPTION, m_strCaption);
    DDX_TextDouble(dx, IDC_EDIT_POINT_X, m_x);
    DDX_TextDouble(dx, IDC_EDIT_POINT_Y, m_y);
    DDX_TextDouble(dx, IDC_EDIT_POINT_Z, m_z);
}

void DEditPoint::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(m_changed ? IDOK : IDCANCEL);
}
