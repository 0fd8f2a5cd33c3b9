#include "relationships/DObjectToObjectDirectionRelationshipProp.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration directionPropertiesDialog([] {
    return platform::DialogTemplate(DObjectToObjectDirectionRelationshipProp::IDD,
                                    "Object to Object Direction Relationship", CRect(0, 0, 240, 100))
        .Group("Nominal Value")
        .Static(IDC_STATIC, "Angle between vectors:")
        .Edit(IDC_DIRECTION_NOMINAL_VALUE)
        .EndGroup()
        .Static(IDC_STATIC, "If non-zero, then the angle presented will be the nominal value minus the actual angle.  "
                            "If zero, the actual angle value will be presented.")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DObjectToObjectDirectionRelationshipProp::DObjectToObjectDirectionRelationshipProp(CWnd* parent)
    : CDialog(IDD, parent)
{
}

BOOL DObjectToObjectDirectionRelationshipProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DObjectToObjectDirectionRelationshipProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_DIRECTION_NOMINAL_VALUE, m_nominalAngle);
}
