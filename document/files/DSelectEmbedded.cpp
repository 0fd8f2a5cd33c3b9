#include "document/files/DSelectEmbedded.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/files/EmbeddedFile.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

namespace
{

platform::DialogTemplate ChooserTemplate(UINT idd, const char* title, DWORD listStyle)
{
    return platform::DialogTemplate(idd, title, CRect(0, 0, 220, 200))
        .List(IDC_NAME_CHOOSER_LIST, listStyle)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
}

const platform::DialogRegistration planChooser([] {
    return ChooserTemplate(IDD_EMBEDDED_MP_CHOOSER, "Select Embedded MP", LBS_NOTIFY); // one plan
});
const platform::DialogRegistration fileChooser([] {
    return ChooserTemplate(IDD_EMBEDDED_FILE_CHOOSER, "Select Embedded File", LBS_EXTENDEDSEL | LBS_NOTIFY);
});

} // namespace

BOOL DSelectEmbeddedItem::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_NAME_CHOOSER_LIST)));
    if (!list)
        return TRUE;
    list->ResetContent();
    if (!m_pDocument)
        return TRUE;
    CollectionArray& database = m_pDocument->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const Collection& collection = *database.BKWObArray<Collection>::GetAt(c);
        const CollectionEmbeddedFiles& items = ListOf(collection);
        for (unsigned long i = 0; i < items.GetSize(); ++i) {
            CString qualified;
            qualified.Format("%s::%s", collection.GetName().GetString(),
                             items.BKWObArray<EmbeddedFile>::GetAt(i)->GetName().GetString());
            list->AddString(qualified);
        }
    }
    return TRUE;
}

void DSelectEmbeddedItem::OnOK()
{
    m_chosen.Empty();
    auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_NAME_CHOOSER_LIST)));
    const int current = list && list->GetCount() > 0 ? list->GetCurSel() : -1;
    if (current >= 0)
        list->GetText(current, m_chosen);
    CDialog::OnOK();
}

const CollectionEmbeddedFiles& DSelectEmbeddedFile::ListOf(const Collection& collection) const
{
    return collection.GetEmbeddedFiles();
}

const CollectionEmbeddedFiles& DSelectEmbeddedMP::ListOf(const Collection& collection) const
{
    return collection.GetEmbeddedMPs();
}
