// CTDoc: Edit > Remove Duplicate Surface Faces, the faces of the picked surface that repeat an
// earlier face of it removed after the operator agrees.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/SurfUtils.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The faces that coincide within the tolerance with an earlier face, each listed once.
std::vector<int> DuplicateFaces(const IwBrep& brep, double tolerance)
{
    // Compares each pair of faces once, so the work grows with the square of the face count, which
    // is why progress is shown.
    BKWProgress progress(BKWLang.Get("Removing duplicate faces from surface"));
    const int count = brep.GetFaceCount();
    std::vector<int> duplicates;
    for (int i = 0; i < count; ++i) {
        CString message;
        message.Format(BKWLang.Get("face %d of %d"), i, count);
        progress.SetMsg(message);
        // Only later faces are tested against face i, so the lowest-numbered face of a coinciding
        // group is never listed. A face already listed still serves as i: if 0 matches 1 and 1
        // matches 2, but 0 does not match 2, both 1 and 2 are listed.
        for (int j = i + 1; j < count; ++j)
            if (std::find(duplicates.begin(), duplicates.end(), j) == duplicates.end() &&
                SurfUtils::AreFacesDuplicates(brep, i, brep, j, tolerance))
                duplicates.push_back(j);
        progress.Update(i, count);
    }
    // The order is that of discovery, not ascending: if 0 matches 5 and 1 matches 3, the result is
    // {5, 3}. Callers therefore have to search it linearly.
    return duplicates;
}

const bool g_duplicateFacesBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditRemoveDuplicateSurfaceFaces",
                              [](SelectionBodyCall& call) { call.doc.RemoveDuplicateFaces(); });
    return true;
}();

} // namespace

void CTDoc::RemoveDuplicateFaces()
{
    CTDoc& doc = *this;
    const SelectionWrapper& selection = *doc.m_pSelection;
    const BlobRef* picked =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0)) : nullptr;
    CollectionArray& job = doc.GetDatabase();
    // An empty selection, a pick of another kind or a stale reference all end as a null surface,
    // which the next test turns into a silent return.
    auto* surface =
        picked && job.IsValidBlobRef(*picked) ? DYNAMIC_DOWNCAST(TrimmedSurf, job.GetBlob(*picked)) : nullptr;
    if (!surface || !surface->GetBrep())
        return;
    // The proposed value is 0.0001 inch expressed in the document's units; AskUser overwrites it
    // with the operator's answer.
    double tolerance = 0.0001 * doc.InchesToUnitsFactor();
    if (!AskUser(BKWLang.Get("Coincidence tolerance?"), tolerance))
        return;
    // This refers to the surface's own model, so it must not be read once SetBrep has replaced
    // that model.
    const IwBrep& brep = *surface->GetBrep();
    const std::vector<int> duplicates = DuplicateFaces(brep, tolerance);
    CString question;
    question.Format(BKWLang.Get("%d Faces identified to remove. Continue with deletion?"), int(duplicates.size()));
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    // The faces that stay, in their order and with their ids, make the surface's new model.
    std::vector<int> kept;
    for (int f = 0; f < brep.GetFaceCount(); ++f)
        if (std::find(duplicates.begin(), duplicates.end(), f) == duplicates.end())
            kept.push_back(f);
    auto remaining = std::make_unique<IwBrep>();
    remaining->SetTolerance(brep.GetTolerance());
    // The new model is built apart from the surface, so a failed copy returns with the surface
    // unchanged and the partial model freed by its unique_ptr.
    if (remaining->CopyFaces(brep, kept) != IW_SUCCESS)
        return;
    surface->SetBrep(remaining.release());
    surface->InvalidateDisplay(true);
    surface->UpdateGeometry();
    doc.UpdateTreeAndView();
}
