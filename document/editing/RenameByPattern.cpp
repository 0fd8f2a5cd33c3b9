#include "document/editing/RenameByPattern.h"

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
const bool g_renameByPatternBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditRenamePointsUsingANamePattern", [](SelectionBodyCall& call) {
        const BKWObArray<TargetRef> points(call.doc.m_pSelection->pointPicks);
        RenamePointsByPattern(call.doc, points);
    });
    SelectionBodies::Register("CTDoc::OnSelectObjectsToRename", [](SelectionBodyCall& call) {
        // The picks that are objects; the others are skipped.
        const SelectionWrapper& selection = *call.doc.m_pSelection;
        BKWObArray<BlobRef> objects;
        for (int i = 0; i < selection.GetSelectedCount(); ++i)
            if (const BlobRef* object = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)))
                objects.Add(*object);
        AssignUniqueNames(call.doc, objects);
    });
    return true;
}();
} // namespace

void RenamePoints(CTDoc& doc, const BKWObArray<TargetRef>& points, const CString& pattern, int start)
{
    if (points.GetSize() == 0 || pattern.IsEmpty())
        return;
    CString numbered = pattern;
    if (numbered.Find("%d") < 0 && numbered.Find("%D") < 0)
        numbered += "-%d";
    BKWProgress progress(BKWLang.Get("Renaming Points"));
    StopNow = 0;
    CollectionArray& job = doc.GetDatabase();
    const unsigned long count = points.GetSize();
    for (unsigned long i = 0; i < count && !StopNow; ++i) {
        const TargetRef& point = points[i];
        if (job.IsValidTargetRef(point)) {
            CString number;
            number.Format("%d", start + int(i));
            CString name = numbered;
            name.Replace("%d", number);
            name.Replace("%D", number);
            job.GetTargetGroup(point)->RenameTarget(point.GetTargetIndex(), name);
        }
        progress.Update(long(i) + 1, long(count));
    }
    doc.DeferTreeUpdate();
}

void RenamePointsByPattern(CTDoc& doc, const BKWObArray<TargetRef>& points)
{
    if (points.GetSize() == 0)
        return;
    DRenamePattern dialog(AfxGetMainWnd());
    DlgFontCode::PreModalWithFont(&dialog, DRenamePattern::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    RenamePoints(doc, points, dialog.m_pattern, dialog.m_start);
}

void AssignUniqueNames(CTDoc& doc, const BKWObArray<BlobRef>& objects)
{
    if (objects.GetSize() == 0)
        return;
    BKWProgress progress(BKWLang.Get("Renaming Objects to Ensure Unique Names..."));
    CollectionArray& job = doc.GetDatabase();
    const unsigned long count = objects.GetSize();
    for (unsigned long i = 0; i < count; ++i) {
        if (job.IsValidBlobRef(objects[i])) {
            Blob& blob = *job.GetBlob(objects[i]);
            blob.AssignDefaultName();
            blob.UpdateTreeLabel();
        }
        progress.Update(long(i) + 1, long(count));
    }
    doc.UpdateTreeAndView();
}
