// Generating a report item: the dispatch on the output kind.
#include "reports/VXReport.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionRef.h"
#include "document/database/items/CollectionReports.h"
#include "document/database/items/CollectionVXDocs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"
#include "reports/outputs/rtf/CVXPadDocument.h"

namespace
{
// Creates the collection when no collection has the name, so callers use the result without a null
// test.
Collection* FindOrCreateCollection(CTDoc& doc, const CString& name)
{
    CollectionArray& database = doc.GetDatabase();
    return database.GetCollection(database.FindOrCreateCollection(name));
}

// Looks for the report document in three steps. One that already exists in the named collection is
// reused, even for a temporary request. Otherwise a temporary request uses the document's list of
// temporary reports, and any other request creates the collection and the item as needed.
bool GenerateReportDocument(VXReport& report, CTDoc& doc, int silent, int temporary)
{
    const ReportOutput& output = report.GetOutput();
    CollectionArray& database = doc.GetDatabase();
    CollectionRef ref;
    VXReportDocIndex index;
    // The reference is filled by FindCollection, so it may be used only after that call succeeds;
    // the order of the two tests matters.
    if (database.FindCollection(output.m_strCollection, ref) &&
        database.GetCollection(ref)->GetReports().FindByName(output.m_strItem, index))
        return database.GetCollection(ref)->GetReports().GetAt(index)->OpenGridReport(report, 0, silent, temporary);
    if (temporary) {
        doc.GetTemporaryReports().FindOrCreate(output.m_strItem, index);
        return doc.GetTemporaryReports().GetAt(index)->OpenGridReport(report, 0, silent, temporary);
    }
    CollectionReports& reports = FindOrCreateCollection(doc, output.m_strCollection)->GetReports();
    reports.FindOrCreate(output.m_strItem, index);
    // The item may be new, so the tree is brought up to date before the window opens.
    doc.UpdateTree();
    return reports.GetAt(index)->OpenGridReport(report, 0, silent, 0);
}
} // namespace

bool VXReport::Generate(int silent, int temporary)
{
    CTDoc* doc = GetDoc();
    switch (m_output.m_nKind) {
    case ReportOutput::ReportDocument:
        return doc && GenerateReportDocument(*this, *doc, silent, temporary);
    case ReportOutput::DocumentItem: {
        if (!doc)
            return false;
        CollectionVXDocs& documents = FindOrCreateCollection(*doc, m_output.m_strCollection)->GetVXDocs();
        VXDocIndex index;
        documents.FindOrCreate(m_output.m_strItem, index);
        doc->UpdateTree();
        VXDoc* document = documents.GetAt(index);
        BuildPadDocument(document->GetPadDocument());
        document->Open();
        return true;
    }
    case ReportOutput::PdfFile: {
        // The export needs a report document to run through, so a local one is used that belongs
        // to no collection and is gone on return.
        VXReportDoc pdf;
        return pdf.OpenGridReport(*this, 1, silent, temporary);
    }
    case ReportOutput::RtfFile: {
        CVXPadDocument pad;
        BuildPadDocument(pad);
        CString error;
        if (pad.SaveToFile(m_output.m_strFile, &error))
            return true;
        if (!silent) {
            CString message;
            message.Format(BKWLang.Get("Unable to write the report to RTF: %s"), error.GetString());
            AfxMessageBox(message, MB_OK);
        }
        return false;
    }
    case ReportOutput::ExcelFile:
        return SendToExcel(silent);
    case ReportOutput::EmbeddedWorkbook: {
        if (!doc)
            return false;
        CTempFile temp("VXREPORT", "xlsx", true);
        if (temp.GetPathName().IsEmpty())
            return false;
        VXReport copy(*this);
        // Only the copy is pointed at the temporary file, so this report keeps its own output
        // settings. The copy's kind stays EmbeddedWorkbook, which keeps SendToExcel from opening
        // the file in a viewer.
        copy.m_output.m_strFile = temp.GetPathName();
        if (!copy.SendToExcel(silent))
            return false;
        // The collection is looked up or created only after the export succeeded, so a failed or
        // cancelled one leaves no new collection behind.
        Collection* collection = FindOrCreateCollection(*doc, m_output.m_strCollection);
        CString name = m_output.m_strItem;
        CString extension = StringHelper::ExtractExtensionFromPathname(name);
        // "Results" becomes "Results.xlsx", while "Results.XLS" keeps its name because case is
        // ignored.
        if (extension.CompareNoCase("XLSX") != 0 && extension.CompareNoCase("XLS") != 0)
            name += ".xlsx";
        return doc->EmbedFileAs(collection, name, temp.GetPathName(), silent != 0);
    }
    default:
        return false;
    }
}
