// File > Import > Custom Formats > "VSTARS .xyz file": the photogrammetry system's point list, one
// "<name> X Y Z" line a point (further columns ignored, "*" lines are comments), read in the working
// frame into a new point group.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/CStdioFile.h"
#include "platform/ui/CWinApp.h"

#include <sstream>
#include <string>

int CTDoc::ImportVSTARSXyzFile(const CString& path, const CString& groupName)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText)) {
        AfxMessageBox(BKWLang.Get("Could not open VSTARS file."));
        return 0;
    }
    Collection* active = GetDatabase().GetActiveCollection();
    if (!active)
        return 0;
    CollectionBlobs& blobs = active->GetBlobs();
    const CString name = blobs.MakeUniqueGroupName(groupName, FALSE);
    auto& group = static_cast<Container&>(*blobs.GetAt(blobs.FindOrCreateGroup(name, true)));
    CString line;
    while (file.ReadString(line)) {
        if (line.IsEmpty() || line[0] == '*')
            continue;
        // The name is a token of any length; a line without three numbers after it is passed over.
        std::istringstream fields(std::string(line.GetString()));
        std::string pointName;
        Vector working;
        if (!(fields >> pointName >> working.x >> working.y >> working.z))
            continue;
        Vector world;
        FromWorking(working, world);
        group.AddTarget(world, CString(pointName.c_str()), 0.0);
    }
    file.Close();
    group.UpdateGeometry();
    const int count = int(group.GetTargets().GetSize());
    CString report;
    report.Format("%s %d %s", BKWLang.Get("Imported").GetString(), count,
                  BKWLang.Get("points from the VSTARS datafile.").GetString());
    AfxMessageBox(report);
    UpdateTreeAndView();
    return count;
}
