// Points made from picked cloud points: named, numbered and offset as "Make Points from Clouds"
// says, optionally thinned to a spacing after the operator has seen how many remain.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/CloudRecordThinning.h"
#include "surfacing/DMakePointsFromCloud.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Thins the records and asks whether to go on with those left; false on No.
bool ThinAndAsk(std::vector<const CloudPoint*>& records, double spacing)
{
    StopNow = 0;
    BKWProgress progress(BKWLang.Get("Thinning Cloud..."));
    ThinCloudRecords(records, spacing, &progress);
    const int total = int(records.size());
    const int left = int(std::count_if(records.begin(), records.end(), [](const CloudPoint* r) { return r; }));
    CString question;
    question.Format(BKWLang.Get("Subsampled %d selected cloud points to %d (%.2f%%), spaced by %f.\nCreate points?"),
                    total, left, total > 0 ? 100.0 * left / total : 0.0, spacing);
    return AfxMessageBox(question, MB_YESNO) == IDYES;
}

void PointsFromSelectedCloudPoints(CTDoc& doc)
{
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
    CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    auto& group = *static_cast<Container*>(objects.GetAt(objects.FindOrCreateGroup(dialog.m_strGroup, true)));
    std::vector<const CloudPoint*> records;
    for (INT_PTR i = 0; i < picks.GetSize(); ++i)
        records.push_back(static_cast<const CloudPoint*>(picks.GetAt(i)));
    if (dialog.m_subSample && !ThinAndAsk(records, dialog.m_spacing)) {
        doc.UpdateView();
        return;
    }
    int number = dialog.m_start;
    StopNow = 0;
    doc.MakePointsFromCloudPoints(records, group, dialog.m_strPrefix, number, dialog.m_offset, false,
                                  dialog.m_spacing, true);
    // The next command proposes the number after the last point made.
    dialog.m_start = number;
    dialog.SaveSettings();
    selection.Clear();
    doc.m_bShowPointLabels = 0;
    doc.UpdateTreeAndView();
}

const bool g_pointsFromPickedCloudPointsBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsFromCloudPointsPickCloudPoints",
                              [](SelectionBodyCall& call) { PointsFromSelectedCloudPoints(call.doc); });
    return true;
}();
} // namespace
