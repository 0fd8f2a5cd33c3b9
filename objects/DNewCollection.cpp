/*
 * Carries a name and a default flag between two public members and their controls: the exchange
 * fills the controls on opening and the members on OK, so the caller reads them once DoModal has
 * returned IDOK.
 */
#include "objects/DNewCollection.h"

#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration newCollectionDialog([] {
    return platform::DialogTemplate(DNewCollection::IDD, "New Collection", CRect(0, 0, 220, 110))
        .Group("Name")
        .Edit(IDC_COLLECTION_NAME)
        .EndGroup()
        .Check(IDC_SET_DEFAULT_COLLECTION, "Set as Default Collection")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DNewCollection::DNewCollection(CWnd* parent) : CDialog(IDD, parent) {}

void DNewCollection::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_COLLECTION_NAME, m_strName);
    DDX_Check(dx, IDC_SET_DEFAULT_COLLECTION, m_bSetDefault);
}
