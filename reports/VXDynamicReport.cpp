/*
 * Keeps a named page layout as a job tree item: stores and copies it, shows its node and menu, and
 * opens it in a modeless designer. The layout lives in m_document, and the designer works on that
 * same object through a raw pointer. m_tracker knows whether the window is open, which drives the
 * menu's check mark, the show toggle and the refusal of a second window. Removals, moves and
 * changes elsewhere in the database come in through the On... methods and are handed to the
 * layout.
 */
#include "reports/VXDynamicReport.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/DatabaseBranchItem.h"
#include "document/database/MoveToCollection.h"
#include "document/database/items/CollectionDynamicReports.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "reports/outputs/designer/DReportDesigner.h"
#include "res/resource.h"

IMPLEMENT_SERIAL(VXDynamicReport, DatabaseItem, 0)

VXDynamicReport::VXDynamicReport() : m_document(std::make_unique<CReportDesignerDocument>()) {}

// Starts from a default report and takes only what assignment copies, so the new one has no owner
// list, a default index and a tracker of its own.
VXDynamicReport::VXDynamicReport(const VXDynamicReport& other) : VXDynamicReport()
{
    *this = other;
}

VXDynamicReport& VXDynamicReport::operator=(const VXDynamicReport& other)
{
    if (this == &other)
        return *this;
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        other.m_document->Serialize(store);
        // Closing flushes the archive's buffer into the file; detaching the bytes before that
        // could cut the record short.
        store.Close();
    }
    CMemFile record(file.Detach());
    // The record is read into a fresh layout that replaces m_document only when complete, so an
    // exception while loading leaves this report as it was.
    auto document = std::make_unique<CReportDesignerDocument>();
    CArchive load(&record, CArchive::load);
    document->Serialize(load);
    m_document = std::move(document);
    m_name = other.m_name;
    return *this;
}

void VXDynamicReport::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_name;
        m_document->Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_name;
    // The flag covers this one read and is cleared right after it, so a later read through the
    // same layout expects the version byte again.
    m_document->SetHeaderless(version == 0);
    m_document->Serialize(ar);
    m_document->SetHeaderless(false);
}

CString VXDynamicReport::GetDescription() const
{
    const Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    CString text;
    // Gives "Wing::Page 1", or "::Page 1" while the report has no owner list. The casts are needed
    // because Format takes variable arguments, which do not convert a CString.
    text.Format("%s::%s", collection ? static_cast<const char*>(collection->GetName()) : "",
                static_cast<const char*>(m_name));
    return text;
}

void VXDynamicReport::InsertUnderFolder(DatabaseBranchItem* folder)
{
    if (!folder || m_treeItem || !GetTreeCtrl())
        return;
    m_treeItem = InsertTreeItem(folder->GetTreeItem(), TVI_LAST, m_name, 0, this, false);
}

void VXDynamicReport::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_treeItem && tree)
        tree->SetItemText(m_treeItem, m_name);
}

int VXDynamicReport::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    // The same popup as a grid report document's.
    JobTreePopup popup("ReportDoc");
    if (!screenPos || !popup.Get())
        return 0;
    popup.Get()->CheckMenuItem(ID_SHOW, CheckFlags(IsDesignerOpen()));
    return popup.Track(*screenPos, tree);
}

void VXDynamicReport::ShowProperties()
{
    OpenDesigner();
}

void VXDynamicReport::ToggleShow()
{
    if (IsDesignerOpen())
        CloseDesigner();
    else
        OpenDesigner();
}

void VXDynamicReport::Delete()
{
    if (!m_ownerList)
        return;
    CString question;
    question.Format("%s%s'?",
                    static_cast<const char*>(BKWLang.Get("Are you sure you want to DELETE\nVXDynamicReport, '")),
                    static_cast<const char*>(GetDescription()));
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    // Fetched before the delete, because no member of this report may be used once DeleteAt has
    // returned.
    CTDoc* doc = GetCurrentDoc();
    m_ownerList->DeleteAt(m_index); // deletes this report
    if (doc)
        doc->UpdateTree();
}

void VXDynamicReport::Rename()
{
    CString name = m_name;
    if (!AskUser(BKWLang.Get("VXReport name:"), name))
        return;
    m_name = name;
    OnRenamed();
}

void VXDynamicReport::MoveToCollection()
{
    MoveToPickedCollection(
        GetCurrentDoc(),
        [this](CollectionArray& database, const CollectionRef& to) { return database.MoveDynamicReport(this, to); },
        "Unable to relocate VXDynamicReport.", false);
}

bool VXDynamicReport::OpenDesigner()
{
    if (m_tracker.IsAlreadyPopped())
        return false;
    // The layout and the tracker are lent to the window by address, so both must stay alive while
    // it is open.
    auto* designer = new DReportDesigner(m_document.get(), &m_tracker);
    designer->SetDesignedReport(this);
    return DReportDesigner::Open(designer);
}

void VXDynamicReport::CloseDesigner()
{
    m_tracker.CloseDialog();
}

bool VXDynamicReport::OnCollectionRemoved(const CollectionRef& removed)
{
    return m_document->OnCollectionRemoved(removed);
}

bool VXDynamicReport::OnBlobRemoved(const BlobRef& removed)
{
    return m_document->OnBlobRemoved(removed);
}

void VXDynamicReport::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    m_document->OnBlobReplaced(from, to);
}

void VXDynamicReport::RemapCollectionIndices(MergeHelper& tables)
{
    m_document->RemapCollectionIndices(tables);
}

void VXDynamicReport::OnBlobChanged(const BlobRef& changed)
{
    // A changed blob matters only to an open designer; the other notices are passed on even when
    // it is closed, since they affect what the stored layout refers to.
    if (m_tracker.IsPopped())
        m_document->OnBlobChanged(changed);
}

bool VXDynamicReport::OnRelationshipRemoved(const RelationshipRef& removed)
{
    return m_document->OnRelationshipRemoved(removed);
}

bool VXDynamicReport::OnPictureRemoved(const PictureRef& removed)
{
    return m_document->OnPictureRemoved(removed);
}
