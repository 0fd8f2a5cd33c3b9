// CTDoc: Edit > Surface Normal Conditioning: whole surfaces reversed, each face turned so that a
// reference point lies on its positive (or negative) side, or each face turned towards the viewer.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/surfaces/ShapeManager.h"
#include "kernel/IwBrep.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/editor/DMPUserDecision.h"
#include "platform/ui/CWinApp.h"
#include "view/CTView.h"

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
} // namespace

// Pick 0 the reference point, then the surfaces: every face whose normal at its middle points away
// from the point (towards it, for the negative side) is reversed; a face level with the point stays.
void CTDoc::ConditionNormalsToPoint()
{
    CTDoc& doc = *this;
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
        auto* surface = ref && job.IsValidBlobRef(*ref) ? DYNAMIC_DOWNCAST(TrimmedSurf, job.GetBlob(*ref)) : nullptr;
        const std::unique_ptr<IwBrep> world(surface ? surface->CopyBrepToWorld() : nullptr);
        std::vector<Vector> centres, normals;
        if (!world || !surface->GetFaceCentresAndNormals(centres, normals))
            continue;
        const int faceCount = world->GetFaceCount();
        examined += faceCount;
        // Data that does not match the faces ends the conditioning; the summary still follows.
        if (int(centres.size()) != faceCount || int(normals.size()) != faceCount)
            break;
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

namespace
{
// The picked objects, each once, in pick order.
BKWObArray<BlobRef> DistinctPicks(const SelectionWrapper& selection)
{
    BKWObArray<BlobRef> objects;
    for (int i = 0; i < selection.GetSelectedCount(); ++i) {
        const auto* picked = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i));
        if (!picked)
            continue;
        bool repeated = false;
        for (unsigned long j = 0; j < objects.GetSize() && !repeated; ++j)
            repeated = objects[j] == *picked;
        if (!repeated)
            objects.Add(*picked);
    }
    return objects;
}

} // namespace

// Each face of the picked surfaces is turned when the first of its sample points that the viewer
// sees lies on a surface turned away; a face with no point in sight stays.
void CTDoc::AutoReverseNormalsFromView()
{
    CTDoc& doc = *this;
    const BKWObArray<BlobRef> surfaces = DistinctPicks(*doc.m_pSelection);
    if (surfaces.GetSize() == 0)
        return;
    BKWProgress progress(BKWLang.Get("Reversing Surfaces..."));
    CollectionArray& job = doc.GetDatabase();
    bool anyReversed = false;
    for (unsigned long i = 0; i < surfaces.GetSize(); ++i) {
        auto* surface =
            job.IsValidBlobRef(surfaces[i]) ? DYNAMIC_DOWNCAST(TrimmedSurf, job.GetBlob(surfaces[i])) : nullptr;
        const std::unique_ptr<IwBrep> world(surface ? surface->CopyBrepToWorld() : nullptr);
        std::vector<std::vector<Vector>> samples;
        if (!world || !surface->SampleFacePoints(3, 3, samples))
            continue;
        if (int(samples.size()) != world->GetFaceCount())
            break;
        std::unique_ptr<IwBrep> turned;
        for (size_t k = 0; k < samples.size(); ++k)
            for (const Vector& sample : samples[k]) {
                BYTE facingAway = 0;
                Vector normal;
                if (ViewRayTest(sample, normal, facingAway))
                    continue;
                if (facingAway) {
                    if (!turned)
                        turned = std::make_unique<IwBrep>(*surface->GetBrep());
                    turned->SwapUV(int(k));
                }
                break;
            }
        if (turned) {
            surface->SetBrep(turned.release());
            surface->InvalidateDisplay(true);
            surface->UpdateGeometry();
            anyReversed = true;
        }
        progress.Update(long(i), long(surfaces.GetSize()));
    }
    if (anyReversed)
        doc.m_pShapeManager->Invalidate(0);
    doc.UpdateView();
}

namespace
{
const bool g_surfaceNormalBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditSurfaceNormalConditioningReverseSurfaceNormals",
                              [](SelectionBodyCall& call) { call.doc.ReverseSurfaceNormals(); });
    SelectionBodies::Register("CTDoc::OnEditSurfaceNormalConditioningIndicatePointOnPositiveOr",
                              [](SelectionBodyCall& call) { call.doc.ConditionNormalsToPoint(); });
    SelectionBodies::Register(
        "CTDoc::OnEditSurfaceNormalConditioningAutoReverseSurfaceNormals",
        [](SelectionBodyCall& call) { call.doc.AutoReverseNormalsFromView(); });
    return true;
}();
} // namespace

void CTDoc::ReverseSurfaceNormals()
{
    // A surface picked twice is reversed once.
    const BKWObArray<BlobRef> surfaces = DistinctPicks(*m_pSelection);
    if (surfaces.GetSize() == 0)
        return;
    BKWProgress progress(BKWLang.Get("Reversing Surfaces..."));
    for (unsigned long i = 0; i < surfaces.GetSize(); ++i)
        if (m_pCollections->IsValidBlobRef(surfaces[i]))
            if (auto* surface = DYNAMIC_DOWNCAST(TrimmedSurf, m_pCollections->GetBlob(surfaces[i])))
                surface->ReverseNormals();
    UpdateView();
}

int CTDoc::ViewRayTest(const Vector& point, Vector& normal, BYTE& facingAway)
{
    facingAway = 0;
    ShapeManager& shapes = *m_pShapeManager;
    if (!shapes.IsBuilt())
        shapes.Build();
    const CTView* view = GetCurrentView();
    if (shapes.GetSurfaceCount() == 0 || !view)
        return 0;
    // The viewing rotation's third row: the direction from the scene to the viewer.
    const Vector towardViewer = view->GetViewingTransform().GetZAxis();
    const Vector eye = point + towardViewer * 1000.0;
    const Vector beyond = point - towardViewer * 1000.0;
    Vector hit;
    if (!shapes.ProjectPoint(eye, beyond, hit, normal))
        return 0;
    Vector sight = eye - beyond;
    sight.Normalize();
    facingAway = sight.Dot(normal) < 0.0 ? 1 : 0;
    // The first thing seen within a tenth of a millimetre of the point is the point itself.
    const double margin = 0.0001 * UnitConversionFactor(0, m_nUnits);
    return (hit - point).Dot(towardViewer) < margin ? 0 : 1;
}

int CTDoc::IsPointObstructed(const Vector& point)
{
    Vector normal;
    BYTE facingAway = 0;
    return ViewRayTest(point, normal, facingAway);
}
