/*
 * Puts the file name onto the program's persistence folder and passes the path to the grid's own
 * layout load or save. An empty path means there is no folder, and both directions test for it
 * before touching the grid.
 */
#include "plans/editor/GridLayoutFile.h"

#include "app/CTApp.h"
#include "controls/grid/CGridControl.h"
#include "controls/grid/CGridControlArchiver.h"

namespace
{

CString LayoutPath(const char* fileName)
{
    const CTApp* app = GetTheApp();
    // No separator is added between folder and name, so the folder text has to end with one.
    return app && !app->GetPersistenceDir().IsEmpty() ? app->GetPersistenceDir() + fileName : CString();
}

} // namespace

bool LoadGridLayout(CGridControl& grid, const char* fileName, CGridControlArchiver& layout)
{
    const CString path = LayoutPath(fileName);
    return !path.IsEmpty() && grid.LoadLayout(path, layout);
}

bool LoadGridLayout(CGridControl& grid, const char* fileName)
{
    CGridControlArchiver layout;
    return LoadGridLayout(grid, fileName, layout);
}

void SaveGridLayout(CGridControl& grid, const char* fileName, CGridControlArchiver& layout)
{
    const CString path = LayoutPath(fileName);
    if (!path.IsEmpty())
        grid.SaveLayout(path, layout);
}

void SaveGridLayout(CGridControl& grid, const char* fileName)
{
    CGridControlArchiver layout;
    SaveGridLayout(grid, fileName, layout);
}
