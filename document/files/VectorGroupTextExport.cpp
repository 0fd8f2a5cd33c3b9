// A vector group written to a text file, one vector a line.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/TextFileContainer.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

namespace
{
bool IsVectorGroup(const CollectionArray& job, const BlobRef& group)
{
    return job.IsValidBlobRef(group) && DYNAMIC_DOWNCAST(VectorContainer, job.GetBlob(group));
}

const bool g_vectorGroupExportBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::ExportVectorGroup", [](SelectionBodyCall& call) {
        const SelectionWrapper& selection = *call.doc.m_pSelection;
        if (const BlobRef* group =
                selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0)) : nullptr)
            call.doc.ExportVectorGroupWithDialog(*group);
    });
    return true;
}();
} // namespace

bool CTDoc::ExportVectorGroupToTextFile(const BlobRef& reference, const CString& path, CString* error) const
{
    const CollectionArray& job = GetDatabase();
    if (!IsVectorGroup(job, reference))
        return false;
    TextFileContainer lines;
    job.GetVectorGroup(reference)->WriteTextLines(&lines);
    return lines.SaveToFile(path, error);
}

bool CTDoc::ExportVectorGroupWithDialog(const BlobRef& group)
{
    if (!IsVectorGroup(GetDatabase(), group))
        return false;
    CFileDialog dialog(FALSE, "txt", "*.txt", OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "Vector Group File (*.txt)|*.txt|All Files (*.*)|*.*||");
    const CString title = BKWLang.Get("Export File Format: Name, X, Y, Z, dX, dY, dZ, SignedMagnitude");
    dialog.m_ofn.lpstrTitle = title.GetString();
    if (dialog.DoModal() != IDOK)
        return false;
    const CString path = dialog.GetPathName();
    CString error;
    if (!ExportVectorGroupToTextFile(group, path, &error)) {
        AfxMessageBox(BKWLang.Get("Unable to export file.") + " " + error, MB_OK);
        return false;
    }
    platform::ShellOpen(path.GetString());
    return true;
}
