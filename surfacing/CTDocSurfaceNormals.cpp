// CTDoc: Edit > Surface Normal Conditioning: whole surfaces reversed, or each face turned so that a
// reference point lies on its positive (or negative) side.
#include "document/CTDoc.h"

#include "document/CollectionArray.h"
#include "document/ShapeManager.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "kernel/IwFaceCentres.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/editor/DMPUserDecision.h"
#include "platform/ui/CWinApp.h"

#include <memory>
#include <vector>

namespace
{
// "Positive" (true) or "negative" side; false when the operator closed the question otherwise.
bool AskSideOfPoint(bool& positive)
{
    DMPUserDecision decision;
    decision.m_buttonText[0] = BKWLang.Get("Point on positive side of surfaces.");
    decision.m_buttonText[1] = BKWLang.Get("Point on negative side of surfaces.");
    decision.m_jump[2] = -1;
    DlgFontCode::PreModalWithFont(&decision, DMPUserDecision::IDD);
    if (decision.DoModal() != IDOK || (decision.m_result != 1 && decision.m_result != 2))
        return false;
    positive = decision.m_result == 1;
    return true;
}

// Pick 0 the reference point, then the surfaces: every face whose normal at its middle points away
// from the point (towards it, for the negative side) is reversed; a face level with the point stays.
void ConditionNormalsToPoint(CTDoc& doc)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const int picks = selection.GetSelectedCount();
    if (picks < 2)
        return;
    CollectionArray& job = doc.GetDatabase();
    const auto* pointRef = dynamic_cast<const TargetRef*>(selection.GetSelectedRef(0));
    if (!pointRef || !job.IsValidTargetRef(*pointRef))
        return;
    bool positive = true;
    if (!AskSideOfPoint(positive))
        return;
    const Vector reference = *job.GetTarget(*pointRef)->GetPosition();
    BKWProgress progress(BKWLang.Get("Conditioning surface normals..."));
    int reversed = 0;
    int examined = 0;
    for (int i = 1; i < picks; ++i) {
        const auto* ref = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i));
        auto* surface =
            ref && job.IsValidBlobRef(*ref) ? DYNAMIC_DOWNCAST(TrimmedSurf, job.GetBlob(*ref)) : nullptr;
        const std::unique_ptr<IwBrep> world(surface ? surface->CopyBrepToWorld() : nullptr);
        std::vector<IwVector3d> centres, normals;
        if (!world || !IwFaceCentresAndNormals(*world, centres, normals))
            continue;
        examined += int(centres.size());
        // The faces are turned in a copy that then replaces the surface's model, with its caches.
        std::unique_ptr<IwBrep> conditioned;
        for (size_t k = 0; k < centres.size(); ++k) {
            const double side = normals[k].x * (reference.x - centres[k].x) +
                                normals[k].y * (reference.y - centres[k].y) +
                                normals[k].z * (reference.z - centres[k].z);
            if ((positive && side < 0.0) || (!positive && side > 0.0)) {
                if (!conditioned)
                    conditioned = std::make_unique<IwBrep>(*surface->GetBrep());
                conditioned->SwapUV(int(k));
                ++reversed;
            }
        }
        if (conditioned) {
            surface->SetBrep(conditioned.release());
            surface->InvalidateDisplay(true);
            surface->UpdateGeometry();
            doc.m_pShapeManager->Invalidate(0);
        }
        progress.Update(i, picks);
    }
    progress.Kill();
    doc.UpdateTreeAndView();
    CString summary;
    summary.Format("%s %d %s %d %s", BKWLang.Get("Reversed").GetString(), reversed, BKWLang.Get("of").GetString(),
                   examined, BKWLang.Get("faces.").GetString());
    AfxMessageBox(summary, MB_OK);
}

const bool g_surfaceNormalBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditSurfaceNormalConditioningReverseSurfaceNormals",
                              [](SelectionBodyCall& call) { call.doc.ReverseSurfaceNormals(); });
    SelectionBodies::Register("CTDoc::OnEditSurfaceNormalConditioningIndicatePointOnPositiveOr",
                              [](SelectionBodyCall& call) { ConditionNormalsToPoint(call.doc); });
    return true;
}();
} // namespace

void CTDoc::ReverseSurfaceNormals()
{
    const SelectionWrapper& selection = *m_pSelection;
    // A surface picked twice is reversed once.
    BKWObArray<BlobRef> surfaces;
    for (int i = 0; i < selection.GetSelectedCount(); ++i) {
        const BlobRef* picked = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i));
        if (!picked)
            continue;
        bool repeated = false;
        for (unsigned long j = 0; j < surfaces.GetSize() && !repeated; ++j)
            repeated = surfaces[j] == *picked;
        if (!repeated)
            surfaces.Add(*picked);
    }
    if (surfaces.GetSize() == 0)
        return;
    BKWProgress progress(BKWLang.Get("Reversing Surfaces..."));
    for (unsigned long i = 0; i < surfaces.GetSize(); ++i)
        if (m_pCollections->IsValidBlobRef(surfaces[i]))
            if (auto* surface = DYNAMIC_DOWNCAST(TrimmedSurf, m_pCollections->GetBlob(surfaces[i])))
                surface->ReverseNormals();
    UpdateView();
}
