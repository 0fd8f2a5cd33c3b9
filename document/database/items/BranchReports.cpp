#include "document/database/items/BranchReports.h"

#include "document/database/Collection.h"
#include "document/database/MoveToCollection.h"
#include "document/database/items/CollectionReports.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "reports/VXReportDoc.h"
#include "reports/outputs/pdf/PDFExporter.h"

BranchReports::BranchReports(Collection* collection)
    : BranchItemList(BKWLang.Get("VX Reports"), 27, RUNTIME_CLASS(VXReportDoc), collection)
{
}

BKWObArray<VXReportDoc>& BranchReports::Items() const
{
    return m_collection->GetReports();
}

CString BranchReports::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d VXReports?", count);
    return question;
}

void BranchReports::ToggleShow()
{
    PDFExporter exporter;
    CFileDialog dialog(FALSE, ".pdf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    CString error;
    if (exporter.BeginDocument(dialog.GetPathName(), &error)) {
        for (unsigned long i = 0; i < Items().GetSize(); ++i)
            Items().GetAt(i)->AppendToPdf(exporter);
        if (exporter.EndDocument(&error)) {
            platform::ShellOpen(static_cast<const char*>(dialog.GetPathName()));
            return;
        }
    }
    CString message;
    message.Format(BKWLang.Get("Unable to write the report to PDF: %s"), error.GetString());
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
}

void BranchReports::MoveToCollection()
{
    MoveAllToPickedCollection(GetCurrentDoc(), Items(), &CollectionArray::MoveReport, false);
}

void BranchReports::InsertItem(DatabaseItem& item, HTREEITEM)
{
    static_cast<VXReportDoc&>(item).InsertUnderFolder(this);
}
