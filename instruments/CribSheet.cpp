#include "instruments/CribSheet.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/MoveToCollection.h"
#include "document/database/items/CollectionCribSheets.h"
#include "document/tree/JobTreePopup.h"
#include "instruments/cribsheets/CribWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_SERIAL(CribSheet, DatabaseItem, 0)

namespace
{
// Counts every sheet made while the program runs, read ones included.
LONG g_sheetsMade = 0;
} // namespace

CribSheet::CribSheet() : m_number(++g_sheetsMade), m_wrapper(std::make_unique<CribWrapper>(*this)) {}

CribSheet::CribSheet(const CribSheet& other)
    : DatabaseItem(other), m_name(other.m_name), m_number(++g_sheetsMade), m_items(other.m_items),
      m_wrapper(std::make_unique<CribWrapper>(*this))
{
}

CribSheet& CribSheet::operator=(const CribSheet& other)
{
    if (this != &other) {
        DatabaseItem::operator=(other);
        m_name = other.m_name;
        m_items.Copy(other.m_items);
    }
    return *this;
}

CribSheet::~CribSheet() = default;

void CribSheet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
    m_items.SerializeObArray(ar);
}

CString CribSheet::GetFullName() const
{
    const Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    CString text;
    text.Format("%s::%s", collection ? static_cast<const char*>(collection->GetName()) : "",
                static_cast<const char*>(m_name));
    return text;
}

void CribSheet::InsertTreeNode(DatabaseItem& folder)
{
    if (!GetTreeCtrl() || m_treeItem)
        return;
    m_treeItem = InsertTreeItem(folder.GetTreeItem(), TVI_LAST, m_name, 0, this, false);
}

void CribSheet::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_treeItem && tree)
        tree->SetItemText(m_treeItem, m_name);
}

int CribSheet::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup("CribSheet");
    if (!screenPos || !popup.Get())
        return 0;
    return popup.Track(*screenPos, tree);
}

void CribSheet::ShowProperties()
{
    m_wrapper->OpenDialog(true);
}

void CribSheet::ToggleShow()
{
    m_wrapper->BeginRun();
}

void CribSheet::Delete()
{
    if (!m_ownerList)
        return;
    CString question;
    question.Format("%s%s'?", static_cast<const char*>(BKWLang.Get("Are you sure you want to DELETE\nCribSheet, '")),
                    static_cast<const char*>(GetFullName()));
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    CTDoc* doc = GetCurrentDoc();
    m_ownerList->DeleteAt(m_index); // deletes this sheet
    if (doc)
        doc->UpdateTree();
}

void CribSheet::MoveToCollection()
{
    MoveToPickedCollection(
        GetCurrentDoc(),
        [this](CollectionArray& database, const CollectionRef& to) { return database.MoveCribSheet(this, to); },
        "Unable to relocate CribSheet.", false);
}

void CribSheet::Rename()
{
    CString name = m_name;
    if (!AskUser(BKWLang.Get("CribSheet name:"), name))
        return;
    m_name = name;
    OnRenamed();
}
