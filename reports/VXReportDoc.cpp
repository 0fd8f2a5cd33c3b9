/*
 * Keeps a named grid report as a job tree item, with the grid's content in m_archive. The archive
 * is saved with the item, shown again by Show, and passed to the window when OpenGridReport
 * generates a grid from a report. AppendToPdf sends the stored grid to an exporter instead. Each
 * of these goes through a DFancyGridReport that is given the same m_tracker, which is how the item
 * knows whether its window is open and how it closes it.
 */
#include "reports/VXReportDoc.h"

#include "controls/grid/CGridControlArchiver.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/DatabaseBranchItem.h"
#include "document/database/MoveToCollection.h"
#include "document/database/items/CollectionReports.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "reports/grid/DFancyGridReport.h"
#include "reports/grid/GenericReportGridHandler.h"
#include "res/resource.h"

IMPLEMENT_SERIAL(VXReportDoc, DatabaseItem, 0)

namespace
{
constexpr int kReportDocPopup = 28;
} // namespace

VXReportDoc::VXReportDoc() : m_archive(std::make_unique<CGridControlArchiver>()) {}

// The grid content is copied into an archiver of its own, so changing one document's grid does not
// touch the other's. The initializers do not take the owner list or the tracker from the source.
VXReportDoc::VXReportDoc(const VXReportDoc& other)
    : DatabaseItem(other), m_archive(std::make_unique<CGridControlArchiver>(*other.m_archive)), m_name(other.m_name)
{
}

// Defined here, where CGridControlArchiver is a complete type, as a unique_ptr needs in order to
// delete it.
VXReportDoc::~VXReportDoc() = default;

void VXReportDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
    } else {
        // Read to move past the byte; the name and the grid follow in the same way whatever its
        // value.
        BYTE version;
        ar >> version >> m_name;
    }
    m_archive->Serialize(ar);
}

CString VXReportDoc::GetDescription() const
{
    const Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    CString text;
    text.Format("%s::%s", collection ? static_cast<const char*>(collection->GetName()) : "",
                static_cast<const char*>(m_name));
    return text;
}

void VXReportDoc::InsertUnderFolder(DatabaseBranchItem* folder)
{
    if (!folder || m_treeItem || !GetTreeCtrl())
        return;
    m_treeItem = InsertTreeItem(folder->GetTreeItem(), TVI_LAST, m_name, 0, this, false);
}

void VXReportDoc::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_treeItem && tree)
        tree->SetItemText(m_treeItem, m_name);
}

int VXReportDoc::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup(kReportDocPopup);
    if (!screenPos || !popup.Get())
        return 0;
    popup.Get()->CheckMenuItem(ID_SHOW, CheckFlags(IsWindowOpen()));
    return popup.Track(*screenPos, tree);
}

void VXReportDoc::ShowProperties()
{
    Show();
}

void VXReportDoc::ToggleShow()
{
    if (IsWindowOpen())
        CloseWindow();
    else
        Show();
}

void VXReportDoc::Delete()
{
    if (!m_ownerList)
        return;
    CString question;
    // The text supplies the opening quote and the format the closing one, so the question ends in
    // 'Wing::Grid 1'?
    question.Format("%s%s'?", static_cast<const char*>(BKWLang.Get("Are you sure you want to DELETE\nVXReport, '")),
                    static_cast<const char*>(GetDescription()));
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    CTDoc* doc = GetCurrentDoc();
    m_ownerList->DeleteAt(m_index); // deletes this document
    if (doc)
        doc->UpdateTree();
}

void VXReportDoc::Rename()
{
    // The prompt edits a copy, so cancelling leaves m_name as it was. OnRenamed follows the
    // assignment and so finds the new name in place.
    CString name = m_name;
    if (!AskUser(BKWLang.Get("VXReport name:"), name))
        return;
    m_name = name;
    OnRenamed();
}

void VXReportDoc::MoveToCollection()
{
    MoveToPickedCollection(
        GetCurrentDoc(), [this](CollectionArray& database, const CollectionRef& to) { return database.MoveReport(this, to); },
        "Unable to relocate VXReport.", false);
}

bool VXReportDoc::Show()
{
    if (m_tracker.IsAlreadyPopped())
        return false;
    return DFancyGridReport::Open(new DFancyGridReport(&m_tracker, m_archive.get()));
}

void VXReportDoc::CloseWindow()
{
    m_tracker.CloseDialog();
}

bool VXReportDoc::OpenGridReport(VXReport& report, int pdf, int silent, int keep)
{
    // With a window open, an export returns false and a silent request returns true, both without
    // generating anything. Only an interactive request closes the window and goes on to build a
    // new one.
    if (m_tracker.IsAlreadyPopped(false)) {
        // A silent request leaves the open window and the stored grid as they are; an export
        // writes nothing.
        if (pdf || silent)
            return !pdf;
        CloseWindow();
    }
    // The export flag outranks the silent one: pdf 1 with silent 1 is still GeneratePdf, and
    // silent then only holds back the error message at the end.
    const int mode = pdf ? DFancyGridReport::GeneratePdf
                         : (silent ? DFancyGridReport::GenerateStored : DFancyGridReport::Generate);
    auto* window = new DFancyGridReport(&m_tracker, new GenericReportGridHandler(report), m_archive.get(), &mode);
    if (keep)
        window->SetSaveTarget(true, this);
    // Starts as false, so an export that ends without reporting success counts as failed. The
    // window writes to these two locals by address, and they are read as soon as Open returns.
    bool written = false;
    CString error;
    if (pdf)
        window->SetExportResult(&written, &error);
    if (!DFancyGridReport::Open(window))
        return false;
    if (!pdf)
        return true;
    if (!written && !silent) {
        CString message;
        message.Format(BKWLang.Get("Unable to write the report to PDF: %s"), error.GetString());
        AfxMessageBox(message, MB_OK);
    }
    return written;
}

void VXReportDoc::AppendToPdf(PDFExporter& exporter)
{
    DFancyGridReport::Open(new DFancyGridReport(&m_tracker, m_archive.get(), &exporter));
}
