#include "relationships/DDirectionProperties.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration directionPropertiesDialog(
    platform::DialogTemplate(DDirectionProperties::IDD, "Object to Object Direction Relationship", CRect(0, 0, 220, 60))
        .Static(IDC_STATIC, "Angle between vectors:")
        .Edit(IDC_DIRECTION_NOMINAL_ANGLE)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel"));
} // namespace

DDirectionProperties::DDirectionProperties(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DDirectionProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DDirectionProperties::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_DIRECTION_NOMINAL_ANGLE, m_nominalAngle);
}
