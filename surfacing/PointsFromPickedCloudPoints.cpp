// Points made from picked cloud points: named, numbered and offset as "Make Points from Clouds"
// says, optionally thinned to a spacing after the operator has seen how many remain.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/DlgFontCode.h"
#include "surfacing/DMakePointsFromCloud.h"

#include <memory>
#include <vector>

void CTDoc::PointsFromSelectedCloudPoints()
{
    CTDoc& doc = *this;
    SelectionWrapper& selection = *doc.m_pSelection;
    const CPtrArray& picks = selection.cloudPointPicks;
    if (picks.GetSize() == 0)
        return;
    DMakePointsFromCloud dialog(doc);
    dialog.m_subSample = 0;
    dialog.m_spacing = 0.5 * doc.InchesToUnitsFactor();
    dialog.m_strInfo.Format("%d %s", int(picks.GetSize()), BKWLang.Get("cloud points selected").GetString());
    dialog.m_strUnits = doc.GetUnitsLabel();
    DlgFontCode::PreModalWithFont(&dialog, DMakePointsFromCloud::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    Collection* active = doc.GetDatabase().GetActiveCollection();
    if (!active)
        return;
    CollectionBlobs& objects = active->GetBlobs();
    auto* group = dynamic_cast<Container*>(objects.GetAt(objects.FindOrCreateGroup(dialog.m_strGroup, true)));
    if (!group)
        return;
    std::vector<const CloudPoint*> records;
    for (INT_PTR i = 0; i < picks.GetSize(); ++i)
        records.push_back(static_cast<const CloudPoint*>(picks.GetAt(i)));
    int number = dialog.m_start;
    StopNow = 0;
    if (!doc.MakePointsFromCloudPoints(records, *group, dialog.m_strPrefix, number, dialog.m_offset,
                                       dialog.m_subSample != 0, dialog.m_spacing, true, true)) {
        doc.UpdateView();
        return;
    }
    // The next command proposes the number after the last point made.
    dialog.m_start = number;
    dialog.SaveSettings();
    selection.Clear();
    doc.m_bShowPointLabels = 0;
    doc.UpdateTreeAndView();
}

namespace
{
const bool g_pointsFromPickedCloudPointsBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsFromCloudPointsPickCloudPoints",
                              [](SelectionBodyCall& call) { call.doc.PointsFromSelectedCloudPoints(); });
    return true;
}();
} // namespace
