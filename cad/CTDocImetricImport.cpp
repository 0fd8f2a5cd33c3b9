// File > Import > Custom Formats > "IMETRIC File": the object points of an IMETRIC photogrammetry
// data file into a point group, read by the dialog's "Import Now".
#include "cad/DImportImetric.h"
#include "document/CTDoc.h"
#include "platform/ui/CFileDialog.h"

void CTDoc::OnImportIMETRIC()
{
    CFileDialog dialog(TRUE, "ob", "*.*", OFN_ENABLESIZING, "IMETRIC Data File (*.*)|*.*|All Files (*.*)|*.*||");
    if (dialog.DoModal() == IDOK)
        ImportIMETRIC(dialog.GetPathName());
}

void CTDoc::ImportIMETRIC(const CString& path)
{
    DImportImetric dialog(*this, path);
    if (dialog.DoModal() == IDOK)
        UpdateTreeAndView();
}
