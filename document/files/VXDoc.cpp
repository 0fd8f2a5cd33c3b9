#include "document/files/VXDoc.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CTreeCtrl.h"
#include "reports/outputs/rtf/CVXPadDocument.h"

IMPLEMENT_SERIAL(VXDoc, DatabaseItem, 0)

VXDoc::VXDoc() : m_pad(std::make_unique<CVXPadDocument>()) {}

VXDoc::VXDoc(const VXDoc& other)
    : DatabaseItem(other), m_name(other.m_name), m_ownerList(other.m_ownerList), m_index(other.m_index),
      m_pad(std::make_unique<CVXPadDocument>())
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
    m_index = other.m_index;
    other.m_pad->MergeElements();
    m_pad->SetProperties(other.m_pad->GetProperties());
    m_pad->SetText(other.m_pad->GetText());
    m_pad->SetTitle(other.m_pad->GetTitle());
    return *this;
}

VXDoc::~VXDoc() = default;

// Version 1 adds the RTF document; version 0 items load with an empty one.
void VXDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_name;
        m_pad->Serialize(ar);
    } else {
        BYTE version;
        ar >> version >> m_name;
        if (version >= 1)
            m_pad->Serialize(ar);
    }
}

void VXDoc::OpenInNotepad()
{
    BKWProgress progress(BKWLang.Get("Extracting and opening VXDoc..."), 0);
    m_pad->SetTitle(m_name);
    m_pad->Open();
}

void VXDoc::InsertIntoBranch(DatabaseItem& folder)
{
    if (!GetTreeCtrl() || m_treeItem)
        return;
    m_treeItem = InsertTreeItem(folder.GetTreeItem(), TVI_LAST, m_name, 0, this, false);
}

void VXDoc::StopEditing()
{
    m_pad->Close();
}
