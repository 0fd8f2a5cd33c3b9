// Names made for many items at once: points from a numbered pattern, objects from their type.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "document/editing/DRenamePattern.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Initialising this constant registers both selection commands. Each body takes its items from the
// document's current selection.
const bool g_renameByPatternBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditRenamePointsUsingANamePattern", [](SelectionBodyCall& call) {
        const BKWObArray<TargetRef> points(call.doc.m_pSelection->pointPicks);
        call.doc.RenamePointsByPattern(points);
    });
    SelectionBodies::Register("CTDoc::OnSelectObjectsToRename", [](SelectionBodyCall& call) {
        call.doc.AssignUniqueNames(call.doc.m_pSelection->picks);
    });
    return true;
}();
} // namespace

// With "Test_%d_Name" and start 1, the third entry (i = 2) becomes "Test_3_Name". A pattern "P"
// with start 5 is first extended to "P-%d" and gives "P-5", "P-6" and so on.
void CTDoc::RenamePoints(const BKWObArray<TargetRef>& points, const CString& pattern, int start)
{
    if (points.GetSize() == 0 || pattern.IsEmpty())
        return;
    CString numbered = pattern;
    if (numbered.Find("%d") < 0 && numbered.Find("%D") < 0)
        numbered += "-%d";
    BKWProgress progress(BKWLang.Get("Renaming Points"));
    // Cleared before the loop so that an earlier stop request does not end this run at once. A
    // stop during the run keeps the names already given.
    StopNow = 0;
    CollectionArray& job = GetDatabase();
    const unsigned long count = points.GetSize();
    for (unsigned long i = 0; i < count && !StopNow; ++i) {
        const TargetRef& point = points[i];
        if (job.IsValidTargetRef(point)) {
            CString number;
            // The number follows the position in the list, not the count of renamed points: if
            // entry 1 is invalid, entries 0 and 2 still get start and start + 2.
            number.Format("%d", start + int(i));
            // Each point starts from a fresh copy, since Replace uses up the placeholders.
            CString name = numbered;
            name.Replace("%d", number);
            name.Replace("%D", number);
            job.GetTargetGroup(point)->RenameTarget(point.GetTargetIndex(), name);
        }
        progress.Update(long(i) + 1, long(count));
    }
    DeferTreeUpdate();
}

// Asks for pattern and starting value, then leaves the work to RenamePoints; cancelling changes
// nothing.
void CTDoc::RenamePointsByPattern(const BKWObArray<TargetRef>& points)
{
    if (points.GetSize() == 0)
        return;
    DRenamePattern dialog(AfxGetMainWnd());
    DlgFontCode::PreModalWithFont(&dialog, DRenamePattern::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    RenamePoints(points, dialog.m_pattern, dialog.m_start);
}

void CTDoc::AssignUniqueNames(const BKWObArray<CollectionRef>& picks)
{
    if (picks.GetSize() == 0)
        return;
    BKWProgress progress(BKWLang.Get("Renaming Objects to Ensure Unique Names..."));
    CollectionArray& job = GetDatabase();
    const unsigned long count = picks.GetSize();
    for (unsigned long i = 0; i < count; ++i) {
        // The list can hold references of other kinds; those, like references to objects that are
        // gone, are skipped but still advance the progress.
        const auto* object = dynamic_cast<const BlobRef*>(picks.GetAt(i));
        if (object && job.IsValidBlobRef(*object)) {
            Blob& blob = *job.GetBlob(*object);
            blob.AssignDefaultName();
            // The tree label is refreshed right after the name, object by object, before the
            // closing update of tree and view.
            blob.UpdateTreeLabel();
        }
        progress.Update(long(i) + 1, long(count));
    }
    UpdateTreeAndView();
}
