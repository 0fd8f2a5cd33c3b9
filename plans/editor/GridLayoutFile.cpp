#include "plans/editor/GridLayoutFile.h"

#include "app/CTApp.h"
#include "controls/grid/CGridControl.h"
#include "controls/grid/CGridControlArchiver.h"

namespace
{

CString LayoutPath(const char* fileName)
{
    const CTApp* app = GetTheApp();
    return app && !app->GetPersistenceDir().IsEmpty() ? app->GetPersistenceDir() + fileName : CString();
}

} // namespace

bool LoadGridLayout(CGridControl& grid, const char* fileName)
{
    const CString path = LayoutPath(fileName);
    CGridControlArchiver layout;
    return !path.IsEmpty() && grid.LoadLayout(path, layout);
}

void SaveGridLayout(CGridControl& grid, const char* fileName)
{
    const CString path = LayoutPath(fileName);
    CGridControlArchiver layout;
    if (!path.IsEmpty())
        grid.SaveLayout(path, layout);
}
