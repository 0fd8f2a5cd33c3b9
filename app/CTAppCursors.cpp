// CTApp: the cursor resources and the cursor table start-up loads.
#include "app/AppCursors.h"

#include "app/CTApp.h"
#include "platform/ui/Cursors.h"
#include "res/resource.h"

namespace
{

const platform::CursorRegistration g_boxCursor(IDC_BOX_CURSOR, platform::Pointer::Box);
// No window shows the other three: they have the arrow's picture.
const platform::CursorRegistration g_spareCursor1(IDC_SPARE_CURSOR_1, platform::Pointer::Arrow);
const platform::CursorRegistration g_spareCursor2(IDC_SPARE_CURSOR_2, platform::Pointer::Arrow);
const platform::CursorRegistration g_spareCursor3(IDC_SPARE_CURSOR_3, platform::Pointer::Arrow);

// Where each cursor of the table comes from, in the table's order: a program resource, or else a
// system cursor.
struct CursorSource {
    UINT resource;
    LPCTSTR system;
};
const CursorSource kSources[kAppCursorCount] = {
    {IDC_BOX_CURSOR, nullptr}, {IDC_SPARE_CURSOR_1, nullptr}, {IDC_SPARE_CURSOR_2, nullptr},
    {IDC_SPARE_CURSOR_3, nullptr}, {0, IDC_ARROW}, {0, IDC_SIZEALL}, {0, IDC_CROSS},
};

// Null when the resource is missing.
HCURSOR LoadAppCursor(AppCursor which)
{
    const CursorSource& source = kSources[int(which)];
    return source.resource ? CWinApp::LoadCursor(source.resource) : CWinApp::LoadStandardCursor(source.system);
}

} // namespace

HCURSOR FindAppCursor(AppCursor which)
{
    const CTApp* app = GetTheApp();
    HCURSOR cursor = app ? app->GetCursor(which) : nullptr;
    return cursor ? cursor : LoadAppCursor(which);
}

void CTApp::LoadCursors()
{
    for (int i = 0; i < kAppCursorCount; ++i)
        m_hCursors[i] = LoadAppCursor(AppCursor(i));
}
