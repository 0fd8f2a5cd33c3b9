// File > Import > "Polyworks (POL, PIF, PF, or DPI)": a Polyworks point file into a new cloud of the
// active collection.
#include "cad/VXPolyworksImport.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "olmarek/LogEntry.h"
#include "platform/core/Maps.h"
#include "platform/ui/CFileDialog.h"
#include "surfacing/Cloud.h"

// Picks a Polyworks file and reads it into a cloud of the active collection. The face owners are
// recorded before anything is added and handed to RenumberSurfaceFaces at the end, so those two
// calls must stay on either side of the whole change. The importer's result is returned as it is,
// and the log entry and view update are made whatever that result was.
void CTDoc::OnImportPolyworks()
{
    CFileDialog dialog(TRUE, "", "*.pf;*.pif;*.pl;*.pol;*.dpi", OFN_ENABLESIZING,
                       "Polyworks pif, pf, pol, or dpi File (*.pf,*.pif,*.pl,*.pol,*.dpi)|*.pf;*.pif;*.pl;*.pol;*.dpi| "
                       "All Files (*.*)|*.*||");
    dialog.m_ofn.lpstrTitle = "Select Polyworks PIF, PF, POL, or DPI File";
    if (dialog.DoModal() == IDOK)
        ImportPolyworks(dialog.GetPathName(), dialog.GetFileTitle());
}

int CTDoc::ImportPolyworks(const CString& path, const CString& name)
{
    CMapPtrToPtr before;
    SnapshotFaceOwners(before);
    CollectionBlobs& blobs = GetDatabase().GetActiveCollection()->GetBlobs();
    // Making the name unique first means that FindOrCreateCloud does not pick up an existing cloud
    // of the same name.
    const CString unique = blobs.MakeUniqueName(name, RUNTIME_CLASS(Cloud), TRUE);
    auto& cloud = static_cast<Cloud&>(*blobs.GetAt(blobs.FindOrCreateCloud(unique)));
    // Millimetres per job unit: 0.0254 metres gives 25.4. Unit codes of 5 and above use entry 4.
    const double millimetres = m_dMetersPerUnit[m_nUnits < 5 ? m_nUnits : 4] / 0.001;
    VXPolyworksImport importer(*this, cloud, millimetres);
    importer.m_strSourceFile = path;
    const int result = importer.ImportNow();
    cloud.UpdateGeometry();
    CStringArray lines;
    importer.GetImportReport(lines);
    CString added;
    added.Format("Added cloud: %s", cloud.GetName().GetString());
    lines.Add(added);
    AddLogLines(lines, LogEntry::eFileEvent);
    UpdateTreeAndView();
    RenumberSurfaceFaces(&before);
    return result;
}
