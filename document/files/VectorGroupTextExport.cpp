// A vector group written to a text file, one vector a line.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/FileSystem.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

#include <string>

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

bool CTDoc::ExportVectorGroupToTextFile(const BlobRef& reference, const CString& path) const
{
    const CollectionArray& job = GetDatabase();
    if (!IsVectorGroup(job, reference))
        return false;
    const VectorContainer* group = job.GetVectorGroup(reference);
    const int digits = m_nDecimalPlaces + 2;
    std::string text;
    const VectorContainerGVectorArray& list = group->GetVectors();
    for (int i = 0; i < list.GetCount(); ++i) {
        const GVector& vector = *list.GetAt(i);
        Vector base, delta;
        ToWorking(vector.m_base, base);
        ToWorkingRot(vector.m_vector, delta);
        CString line;
        line.Format("%s, %.*f, %.*f, %.*f,  %.*f, %.*f, %.*f,  %.*f\n", vector.m_name.GetString(), digits, base.x,
                    digits, base.y, digits, base.z, digits, delta.x, digits, delta.y, digits, delta.z, digits,
                    vector.GetSignedLength());
        text += line.GetString();
    }
    return platform::WriteFileAtomically(path, text);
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
    if (!ExportVectorGroupToTextFile(group, path)) {
        AfxMessageBox(BKWLang.Get("Unable to export file."), MB_OK);
        return false;
    }
    platform::ShellOpen(path.GetString());
    return true;
}
