#include "document/selection/DSelectCollectionFromFolder.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration selectCollectionDialog(
    platform::DialogTemplate(DSelectCollectionFromFolder::IDD, "Select Collection", CRect(0, 0, 200, 160))
        .List(IDC_SELECT_COLLECTION_LIST)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel"));
} // namespace

DSelectCollectionFromFolder::DSelectCollectionFromFolder(const CollectionArray& database, const CollectionRef& start)
    : CDialog(IDD), m_database(database), m_choice(start)
{
}

BOOL DSelectCollectionFromFolder::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SELECT_COLLECTION_LIST));
    for (unsigned long i = 0; i < m_database.GetSize(); ++i)
        list->AddString(m_database.GetAt(i)->GetName());
    list->SetCurSel(m_choice.GetCollectionIndex().GetIndex());
    return TRUE;
}

void DSelectCollectionFromFolder::OnOK()
{
    const int chosen = static_cast<CListBox*>(GetDlgItem(IDC_SELECT_COLLECTION_LIST))->GetCurSel();
    if (chosen < 0)
        return;
    m_choice = CollectionRef(CollectionIndex(chosen));
    CDialog::OnOK();
}
