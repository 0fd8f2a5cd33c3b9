// The job tree's commands of an embedded file: open, rename, re-import, export, delete and notes.
#include "document/files/EmbeddedFile.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/DEmbeddedFileProperties.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
constexpr const char* kFileFilter = "File (*.*)|*.*|All Files (*.*)|*.*||";

// The extension without its dot; empty when the name has none.
CString ExtensionOf(const CString& name)
{
    const std::string extension = std::filesystem::path(name.GetString()).extension().string();
    return extension.empty() ? CString() : CString(extension.substr(1).c_str());
}
} // namespace

bool EmbeddedFile::ReadBytes(const CString& path, std::vector<BYTE>& bytes)
{
    // A folder opens for reading here and would read as an empty file.
    if (!platform::IsRegularFile(path))
        return false;
    std::ifstream in(static_cast<const char*>(path), std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool EmbeddedFile::ImportFromFile(const CString& path, bool)
{
    // Reading never locks the file here, so the shared read is what every read does.
    std::vector<BYTE> bytes;
    if (!ReadBytes(path, bytes))
        return false;
    SetContent(bytes);
    return true;
}

CString EmbeddedFile::GetFullName() const
{
    const Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    CString name;
    name.Format("%s::%s", collection ? collection->GetName().GetString() : "", m_name.GetString());
    return name;
}

CString EmbeddedFile::GetSafeName() const
{
    CString name = m_name;
    StringHelper::PurifyPathname(name);
    return name;
}

void EmbeddedFile::InsertUnder(DatabaseItem* parent)
{
    if (parent && GetTreeCtrl() && !m_treeItem)
        m_treeItem = InsertTreeItem(parent->GetTreeItem(), TVI_LAST, m_name, 0, this, false);
}

int EmbeddedFile::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup("File");
    if (!screenPos || !popup.Get())
        return 0;
    return popup.Track(*screenPos, tree);
}

void EmbeddedFile::ToggleShow()
{
    Open(false);
}

int EmbeddedFile::OnDoubleClick()
{
    return Open(false) ? 1 : 0;
}

void EmbeddedFile::Rename()
{
    if (!CanEdit())
        return;
    CString name = m_name;
    if (!AskUser(BKWLang.Get("Embedded file name:"), name))
        return;
    const CString before = ExtensionOf(m_name), after = ExtensionOf(name);
    if (!before.IsEmpty() && before.CompareNoCase(after) != 0) {
        CString question;
        question.Format("Change extension from '%s' to '%s' ?", before.GetString(), after.GetString());
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
    }
    m_name = name;
    OnRenamed();
}

void EmbeddedFile::AddNew()
{
    CFileDialog dialog(TRUE, nullptr, "*.*", OFN_ENABLESIZING, kFileFilter);
    if (dialog.DoModal() != IDOK)
        return;
    if (!ImportFromFile(dialog.GetPathName(), true))
        AfxMessageBox(BKWLang.Get("Error loading file."), MB_OK);
}

void EmbeddedFile::AddWatchWindow()
{
    if (!CanEdit())
        return;
    const CString safeName = GetSafeName();
    const CString extension = ExtensionOf(safeName);
    CFileDialog dialog(FALSE, extension, safeName, OFN_OVERWRITEPROMPT | OFN_ENABLESIZING, kFileFilter);
    if (dialog.DoModal() != IDOK)
        return;
    if (!ExportToFile(dialog.GetPathName()))
        AfxMessageBox(BKWLang.Get("Error exporting file."), MB_OK);
}

void EmbeddedFile::Delete()
{
    if (!CanEdit() || !m_ownerList)
        return;
    CString question;
    question.Format("%s%s'?", BKWLang.Get("Are you sure you want to DELETE\nEmbedded File, '").GetString(),
                    GetFullName().GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    // The list deletes this file (its node goes with it) and renumbers the others; nothing of the
    // file is used after that.
    CollectionEmbeddedFiles* list = m_ownerList;
    const EmbeddedFileIndex index = m_index;
    list->DeleteAt(index);
}

void EmbeddedFile::ShowProperties()
{
    DEmbeddedFileProperties dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DEmbeddedFileProperties::IDD);
    if (dialog.DoModal() == IDOK)
        m_notes.Copy(dialog.m_notes);
}

void EmbeddedFile::MoveTo(int index)
{
    if (!m_ownerList || index == -1 || index == m_index.GetIndex())
        return;
    const EmbeddedFileIndex own = m_index; // a copy: the exchange rewrites this item's index
    if (!m_ownerList->Swap(own, EmbeddedFileIndex(index)))
        return;
    if (CTDoc* doc = GetCurrentDoc()) {
        doc->SetModifiedFlag();
        doc->UpdateTree();
    }
}

void EmbeddedFile::MoveToCollection()
{
    AfxMessageBox("Under construction", MB_OK);
}

bool EmbeddedFile::GetNotes(CStringArray& lines)
{
    bool blank = true;
    for (INT_PTR i = 0; i < m_notes.GetSize() && blank; ++i)
        blank = StringHelper::IsBlank(m_notes[i]);
    if (blank)
        return false;
    lines.Copy(m_notes);
    return true;
}

void EmbeddedFile::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (tree && m_treeItem)
        tree->SetItemText(m_treeItem, m_name);
}
