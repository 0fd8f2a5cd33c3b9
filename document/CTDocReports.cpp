// The report services of the document: temporary report documents and embedding report files.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionEmbeddedFiles.h"
#include "document/CollectionReportTemplates.h"
#include "document/CollectionReports.h"

#include <fstream>
#include <iterator>

bool CTDoc::EmbedFile(Collection* collection, const CString& name, const CString& path, int /*silent*/)
{
    if (!collection)
        return false;
    std::ifstream in(static_cast<const char*>(path), std::ios::binary);
    if (!in)
        return false;
    std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    auto* file = new EmbeddedFile;
    file->SetName(collection->GetEmbeddedFiles().MakeUniqueName(name));
    file->SetContent(bytes);
    collection->GetEmbeddedFiles().Add(file);
    // Waiting: the embedded file's properties dialog, which a call that is not silent opens.
    UpdateTree();
    return true;
}

void CTDoc::NewReportTemplate()
{
    CollectionReportTemplates& templates = m_pCollections->GetActiveCollection()->GetReportTemplates();
    CString name;
    name.Format("VXReport %d", int(templates.GetSize()) + 1);
    auto* report = new VXReport;
    report->SetName(templates.MakeUniqueName(name));
    templates.Add(report);
    UpdateTree();
    report->ShowProperties();
}
