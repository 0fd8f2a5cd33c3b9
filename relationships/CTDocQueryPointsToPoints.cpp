// CTDoc: Query > Points to > "Points", the mutual distances of the picked points.
#include "document/CTDoc.h"

#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "reports/DInterPointDist.h"

namespace
{
const bool g_queryPointsToPointsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnQueryPointsToPoints", [](SelectionBodyCall& call) { call.doc.QueryPointsToPoints(); });
    return true;
}();

// More points than this make a matrix too large to read without being asked first.
constexpr unsigned long kPointsWithoutAsking = 30;
} // namespace

void CTDoc::QueryPointsToPoints()
{
    const unsigned long count = m_pSelection->pointPicks.GetSize();
    if (count < 2)
        return;
    if (count > kPointsWithoutAsking &&
        AfxMessageBox(BKWLang.Get("Are you sure you want to query this many points?"), MB_YESNO | MB_ICONQUESTION) !=
            IDYES)
        return;
    DInterPointDist dialog;
    dialog.m_pDoc = this;
    DlgFontCode::PreModalWithFont(&dialog, DInterPointDist::IDD);
    dialog.DoModal();
}
