// CTDoc: picked surfaces merged into one, their faces sewn together on request.
#include "document/CTDoc.h"

#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/DlgFontCode.h"
#include "surfacing/DGroupSurfs.h"

#include <memory>

namespace merge_surfaces
{
// Merges picked surfaces into one new TrimmedSurf. GroupSurfaces collects the picks and lets a
// dialog set sewing, hiding and tolerance; MergeSurfaces copies each valid surface's brep in world
// position into the new one, adds the result to the active collection and sews it if asked. The
// new surface has to be in the collection before it is named, because its name carries the index
// given there.
constexpr int kMetres = 0;

const bool g_mergeSurfacesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFromACollectionOfSurfaces",
                              [](SelectionBodyCall& call) { call.doc.GroupSurfaces(); });
    return true;
}();
} // namespace merge_surfaces

// Returns 0 on Cancel; otherwise it passes on the result of MergeSurfaces.
int CTDoc::GroupSurfaces()
{
    SelectionWrapper& selection = *m_pSelection;
    // The call stands before the loop so that whatever it does to the selection is done before the
    // picks are read; its result is not used.
    selection.HasDuplicatePicks();
    BKWObArray<BlobRef> picks;
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const auto* ref = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)))
            picks.Add(*ref);
    DGroupSurfs dialog;
    dialog.m_countText.Format("%s = %d", (const char*)BKWLang.Get("Number of Surfaces To Sew"),
                              selection.GetSelectedCount());
    // Offers 0.001 of the unit coded by the constant above, converted to the job's unit; the value
    // left in the dialog is what sewing uses.
    dialog.m_tolerance = 0.001 * UnitConversionFactor(merge_surfaces::kMetres, m_nUnits);
    DlgFontCode::PreModalWithFont(&dialog, DGroupSurfs::IDD);
    if (dialog.DoModal() != IDOK)
        return 0;
    return MergeSurfaces(picks, dialog.m_sewFaces, dialog.m_hideSources, dialog.m_tolerance);
}

// Entries that are no longer valid, are not surfaces or give no brep copy are passed over, and the
// others still merge. An empty list or a missing active collection gives 0 before anything is
// created.
int CTDoc::MergeSurfaces(const BKWObArray<BlobRef>& surfaces, int sew, int hide, double tolerance)
{
    Collection* active = GetDatabase().GetActiveCollection();
    if (surfaces.GetSize() == 0 || !active)
        return 0;
    auto merged = std::make_unique<TrimmedSurf>();
    // The brep must be there first, since the loop merges each copy into it.
    merged->SetBrep(new IwBrep);
    merged->GetColor() = m_pWorkingColor->GetNewObjectColor();
    merged->GetNoteLines().Add("Surface From Merge of  \n");
    BKWProgress progress(BKWLang.Get("Combining Surfaces..."));
    const long total = long(surfaces.GetSize());
    for (unsigned long i = 0; i < surfaces.GetSize(); ++i) {
        // The reference is checked before GetBlob looks it up.
        if (!GetDatabase().IsValidBlobRef(surfaces[i]))
            continue;
        auto* surface = dynamic_cast<TrimmedSurf*>(GetDatabase().GetBlob(surfaces[i]));
        if (!surface)
            continue;
        // The copy has the surface's placement worked in, so surfaces with different transforms
        // keep their positions relative to each other in the one brep. It is freed at the end of
        // each pass.
        const std::unique_ptr<IwBrep> placed(surface->CopyBrepToWorld());
        if (!placed)
            continue;
        merged->GetBrep()->MergeBrep(*placed);
        merged->GetNoteLines().Add(surface->GetName() + " ");
        // Reached only after the merge, so a surface that was passed over stays visible.
        if (hide)
            surface->SetVisible(false, true);
        progress.Update(long(i), total);
    }
    // The reference is taken before release leaves the unique_ptr null; the steps below reach the
    // object through it.
    TrimmedSurf& added = *merged;
    const BlobIndex index = active->GetBlobs().Add(merged.release());
    CString name;
    // At index 7 the untranslated name is Merged Surface 7.
    name.Format("%s %d", (const char*)BKWLang.Get("Merged Surface"), index.GetIndex());
    added.SetName(name);
    added.UpdateGeometry();
    added.AssignFaceIds();
    if (sew) {
        progress.SetMsg(BKWLang.Get("Changing Face Orientations - no time estimate available"));
        progress.Update(0, 10);
        // Faces are oriented before they are sewn. The 0 and 6 out of 10 shown around these two
        // steps are fixed marks, not measured progress.
        added.GetBrep()->OrientFaces();
        progress.SetMsg(BKWLang.Get("Sewing faces - no time estimate available"));
        progress.Update(6, 10);
        added.GetBrep()->SewFaces(tolerance);
        // Sewing makes new faces: their display and their ids follow.
        added.UpdateGeometry();
        added.AssignFaceIds();
    }
    progress.Kill();
    UpdateTreeAndView();
    return 1;
}
