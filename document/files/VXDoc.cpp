#include "document/files/VXDoc.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/MoveToCollection.h"
#include "document/database/items/CollectionVXDocs.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/AskUser.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "reports/outputs/rtf/CVXPadDocument.h"
#include "reports/outputs/rtf/CVXPadDocumentElements.h"
#include "res/resource.h"

IMPLEMENT_SERIAL(VXDoc, DatabaseItem, 0)

VXDoc::VXDoc() : m_pad(std::make_unique<CVXPadDocument>()) {}

VXDoc::VXDoc(const VXDoc& other)
    : DatabaseItem(other), m_name(other.m_name), m_ownerList(other.m_ownerList),
      m_index(std::make_unique<VXDocIndex>(*other.m_index)), m_pad(std::make_unique<CVXPadDocument>())
{
    *this = other;
}

VXDoc& VXDoc::operator=(const VXDoc& other)
{
    if (&other == this)
        return *this;
    DatabaseItem::operator=(other);
    m_name = other.m_name;
    m_ownerList = other.m_ownerList;
    *m_index = *other.m_index;
    other.m_pad->MergeElements();
    m_pad->SetProperties(other.m_pad->GetProperties());
    m_pad->SetText(other.m_pad->GetText());
    m_pad->SetTitle(other.m_pad->GetTitle());
    return *this;
}

VXDoc::~VXDoc() = default;

void VXDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
    m_pad->Serialize(ar);
}

CString VXDoc::GetFullName() const
{
    const Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    CString text;
    text.Format("%s::%s", collection ? collection->GetName().GetString() : "", m_name.GetString());
    return text;
}

void VXDoc::Open()
{
    BKWProgress progress(BKWLang.Get("Extracting and opening VXDoc..."), 0);
    m_pad->SetTitle(m_name);
    m_pad->Open();
}

bool VXDoc::IsOpen() const
{
    return m_pad->IsOpen();
}

void VXDoc::CloseEditor()
{
    m_pad->Close();
}

bool VXDoc::AppendTextLines(const CStringArray& lines)
{
    if (IsOpen())
        return false;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        auto* text = new CVXPadDocumentText;
        text->SetText(lines[i]);
        m_pad->AddElement(text);
    }
    return true;
}

bool VXDoc::LoadContent(const char* path)
{
    return m_pad->LoadFromFile(path);
}

bool VXDoc::SaveContent(const char* path)
{
    return m_pad->SaveToFile(path);
}

void VXDoc::InsertIntoBranch(DatabaseItem& folder)
{
    if (!GetTreeCtrl() || m_treeItem)
        return;
    m_treeItem = InsertTreeItem(folder.GetTreeItem(), TVI_LAST, m_name, 0, this, false);
}

void VXDoc::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_treeItem && tree)
        tree->SetItemText(m_treeItem, m_name);
}

int VXDoc::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup("Doc");
    if (!screenPos || !popup.Get())
        return 0;
    popup.Get()->CheckMenuItem(ID_SHOW, CheckFlags(IsOpen()));
    return popup.Track(*screenPos, tree);
}

void VXDoc::ShowProperties()
{
    Open();
}

void VXDoc::ToggleShow()
{
    if (IsOpen())
        CloseEditor();
    else
        Open();
}

void VXDoc::Delete()
{
    if (!m_ownerList)
        return;
    CString question;
    question.Format("%s%s'?", BKWLang.Get("Are you sure you want to DELETE\nVXDoc, '").GetString(),
                    GetFullName().GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    m_ownerList->DeleteAt(GetIndex()); // deletes this document
}

void VXDoc::MoveToCollection()
{
    MoveToPickedCollection(
        GetCurrentDoc(),
        [this](CollectionArray& database, const CollectionRef& to) { return database.MoveVXDoc(this, to); },
        "Unable to relocate VXDoc.", false);
}

void VXDoc::Rename()
{
    CString name = m_name;
    if (!AskUser(BKWLang.Get("VXDoc name:"), name))
        return;
    m_name = name;
    UpdateTreeLabel();
}
