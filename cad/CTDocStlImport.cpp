// The STL import commands: a triangle mesh file into a new polygonised surface of the active
// collection, read in the working frame.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwPolyBrep.h"
#include "objects/PolySurf.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CFileDialog.h"

#include <memory>

// Imports an STL file as a surface of the active collection. The command picks the path and a
// unique name, and ReadSTLIntoPolySurf then builds, reads and only afterwards adds the surface. A
// failed read returns false and discards the surface, leaving the database untouched.
void CTDoc::ImportSTLFile(int flag)
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ENABLESIZING, "STL File (*.stl)|*.stl|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    const CString name = GetDatabase().GetActiveCollection()->GetBlobs().MakeUniqueName(
        StringHelper::ExtractFilenameFromPathname(path), RUNTIME_CLASS(PolySurf), TRUE);
    ReadSTLIntoPolySurf(path, flag, name);
}

bool CTDoc::ReadSTLIntoPolySurf(const CString& path, int flag, const CString& name)
{
    auto surface = std::make_unique<PolySurf>();
    surface->SetName(name);
    surface->GetColor() = m_pWorkingColor->GetNewObjectColor();
    surface->SetVisible(true, false);
    // A nonzero flag reads the file as text STL, zero as binary.
    if (!surface->ReadSTL(path, flag ? IwFileType::StlAscii : IwFileType::StlBinary, GetWorkingTransform()))
        return false;
    // Ownership is given up before the database takes the object; otherwise the smart pointer
    // would delete a surface the collection still holds.
    PolySurf* added = surface.release();
    GetDatabase().GetActiveCollection()->GetBlobs().Add(added);
    added->UpdateGeometry();
    UpdateTreeAndView();
    return true;
}
