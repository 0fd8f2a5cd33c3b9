#include "document/files/DVXImportFilter.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration importFilterDialog([] {
    return platform::DialogTemplate(DVXImportFilter::IDD, "VX File Import Filter", CRect(0, 0, 287, 264))
        .DefButton(IDOK, "Import Selected Collections")
        .Button(IDCANCEL, "Cancel")
        .ListView(IDC_IMPORT_FILTER_LIST, LVS_REPORT | LVS_ALIGNLEFT | LVS_NOSORTHEADER)
        .Button(IDC_IMPORT_FILTER_ALL, "Select All")
        .Button(IDC_IMPORT_FILTER_NONE, "Select None");
});

CString ImportFilterCount(unsigned long count)
{
    CString text;
    text.Format("%d", int(count));
    return text;
}
} // namespace

DVXImportFilter::DVXImportFilter(CTDoc* incoming, CWnd* parent) : CDialog(IDD, parent), m_pIncoming(incoming)
{
    MapControl(BN_CLICKED, IDC_IMPORT_FILTER_ALL, [this] { CheckAll(true); });
    MapControl(BN_CLICKED, IDC_IMPORT_FILTER_NONE, [this] { CheckAll(false); });
}

BOOL DVXImportFilter::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_collections.SubclassDlgItem(IDC_IMPORT_FILTER_LIST, this);
    m_collections.SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
    m_collections.InsertColumn(0, "Collection", LVCFMT_LEFT, 250);
    m_collections.InsertColumn(1, "Instruments", LVCFMT_RIGHT, 75);
    m_collections.InsertColumn(2, "Objects", LVCFMT_RIGHT, 75);
    const CollectionArray& database = m_pIncoming->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const Collection& collection = *database.GetAt(c);
        const int row = m_collections.InsertItem(int(c), collection.GetName());
        m_collections.SetItemData(row, c);
        m_collections.SetCheck(row, TRUE);
        m_collections.SetItemText(row, 1, ImportFilterCount(collection.GetInstruments().GetSize()));
        m_collections.SetItemText(row, 2, ImportFilterCount(collection.GetBlobs().GetSize()));
    }
    return TRUE;
}

void DVXImportFilter::CheckAll(bool checked)
{
    for (int row = 0; row < m_collections.GetItemCount(); ++row)
        m_collections.SetCheck(row, checked ? TRUE : FALSE);
}

void DVXImportFilter::OnOK()
{
    BKWObArray<CollectionIndex> unchecked;
    for (int row = 0; row < m_collections.GetItemCount(); ++row)
        if (!m_collections.GetCheck(row))
            unchecked.Add(new CollectionIndex(ArrayIndex(int(m_collections.GetItemData(row)))));
    CollectionArray& database = m_pIncoming->GetDatabase();
    if (unchecked.GetSize() >= database.GetSize()) {
        EndDialog(IDCANCEL);
        return;
    }
    for (unsigned long i = 0; i < unchecked.GetSize(); ++i) {
        database.RemoveCollection(CollectionRef(unchecked[i]));
        // Each later entry still designates the collection its row showed.
        for (unsigned long later = i + 1; later < unchecked.GetSize(); ++later)
            unchecked[later].AdjustForRemoval(unchecked[i]);
    }
    EndDialog(IDOK);
}
