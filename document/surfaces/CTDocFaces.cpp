// The job's CAD faces found by the ids that GD&T features keep of them.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/GDTFeatureSurface.h"
#include "kernel/IwBrep.h"
#include "objects/CadFace.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StopNow.h"
#include "surfacing/SurfAnalysisShape.h"
#include "platform/core/Arrays.h"

#include <algorithm>

namespace
{
// 0 when the face's up side lies outside the model, 1 when it faces the model's inside.
WORD FaceWord(const IwBrep& brep, int face)
{
    return brep.IsFaceUpSideInInfiniteRegion(face) ? 0 : 1;
}
} // namespace

// Walks every collection and appends to both arrays without clearing them. Each hit adds one entry
// to each, so arrays passed in empty stay in step: words[i] belongs to faces[i]. The results
// follow the order of the database, not that of the ids.
void CTDoc::FindFacesByIds(const CDWordArray& ids, std::vector<CadFace>& faces, CWordArray& words)
{
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            // Blobs of other kinds fail the cast and give a null brep, which the face loop's
            // condition turns into no passes.
            const auto* surface = dynamic_cast<const TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b));
            const IwBrep* brep = surface ? surface->GetBrep() : nullptr;
            for (int f = 0; brep && f < brep->GetFaceCount(); ++f) {
                // Once per entry that lists it: a list naming a face twice finds it twice.
                const DWORD id = brep->GetFaceId(f);
                for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
                    if (ids[i] != id)
                        continue;
                    // A CadFace is a borrowed surface pointer and a face index, so it is of use
                    // only while that surface lives and its faces keep their numbering.
                    faces.push_back({surface, f});
                    words.Add(FaceWord(*brep, f));
                }
            }
        }
    }
}

// The same walk as FindFacesByIds without the id filter: each face of each surface that has a brep
// is appended once, with its word at the matching place.
void CTDoc::GetAllFaces(std::vector<CadFace>& faces, CWordArray& words)
{
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            const auto* surface = dynamic_cast<const TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b));
            const IwBrep* brep = surface ? surface->GetBrep() : nullptr;
            for (int f = 0; brep && f < brep->GetFaceCount(); ++f) {
                faces.push_back({surface, f});
                words.Add(FaceWord(*brep, f));
            }
        }
    }
}

// Drops the ids that no face in the job carries. One search covers the whole list; each id is then
// looked for among the faces found. Repeats of an id that exists are all kept.
void CTDoc::PruneFaceIds(CDWordArray& ids)
{
    std::vector<CadFace> faces;
    CWordArray words;
    FindFacesByIds(ids, faces, words);
    // Going backwards keeps a removal from shifting entries still to be checked. With 5, 9, 7 and
    // no face 9, index 2 keeps 7, index 1 removes 9 and moves 7 down, and index 0 still checks 5.
    for (INT_PTR i = ids.GetSize() - 1; i >= 0; --i) {
        const DWORD id = ids[i];
        const bool found = std::any_of(faces.begin(), faces.end(), [id](const CadFace& face) {
            // No null check is needed here, because FindFacesByIds lists only faces of surfaces
            // that have a brep.
            return face.surface->GetBrep()->GetFaceId(face.face) == id;
        });
        if (!found)
            ids.RemoveAt(i);
    }
}

// Compares addresses, not shapes, so an equal copy of the brep does not match. Setting StopNow
// ends the search early, and null can therefore also mean that it was cut short.
const TrimmedSurf* CTDoc::FindSurfaceOwningBrep(const IwBrep* brep) const
{
    if (!brep)
        return nullptr;
    const CollectionArray& database = *m_pCollections;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize() && !StopNow; ++b) {
            const auto* surface = dynamic_cast<const TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b));
            if (surface && surface->GetBrep() == brep)
                return surface;
        }
    }
    return nullptr;
}

// The owner is searched for in the collections, so a brep that none of them holds gives 0. The
// transform is written only when 1 is returned.
int CTDoc::GetFaceTransform(const CadFace& face, Transform& transform) const
{
    const TrimmedSurf* owner = FindSurfaceOwningBrep(face.surface ? face.surface->GetBrep() : nullptr);
    if (!owner)
        return 0;
    transform = owner->GetTransform();
    return 1;
}

// The search runs on the world-placed brep, so the point is expected in world coordinates. The
// face index is checked against the surface's own brep before it is used on the placed one.
bool CTDoc::ProjectPointOntoFace(const CadFace& face, const Vector& point, Vector& foot, Vector& normal)
{
    const IwBrep* brep = face.surface ? face.surface->GetBrep() : nullptr;
    if (!brep || face.face < 0 || face.face >= brep->GetFaceCount())
        return false;
    // Holding the shared pointer keeps the placed brep alive while the shape is built and
    // searched.
    const std::shared_ptr<const IwBrep> placed = face.surface->GetWorldBrep();
    SurfAnalysisShape shape(m_dSurfaceTolerance);
    if (!placed || !shape.BuildFromBrepFace(*placed, face.face))
        return false;
    int onEdge = 0;
    // The normal is normalised only after a closest point was found; if that step fails, the whole
    // projection counts as failed.
    return shape.FindClosestPoint(point, foot, normal, &onEdge, nullptr) != 0 && normal.Normalize();
}

// Builds the analysis shapes of surface features in both the feature checks and the datums of each
// collection. One failure does not stop the rest; the result is the number that failed, so 0 means
// that none did.
int CTDoc::BuildSurfaceFeatureShapes()
{
    int failures = 0;
    auto build = [this, &failures](GDTFeatureBase* feature) {
        if (auto* surface = dynamic_cast<GDTFeatureSurface*>(feature))
            if (!surface->BuildAnalysisShape(*this))
                ++failures;
    };
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionFeatureChecks& checks = database.GetAt(c)->GetFeatureChecks();
        for (unsigned long k = 0; k < checks.GetSize(); ++k) {
            BKWObArray<GDTFeatureBase>& features = checks.BKWObArray<FeatureCheckBase>::GetAt(k)->GetFeatures();
            for (unsigned long f = 0; f < features.GetSize(); ++f)
                build(features.GetAt(f));
        }
        CollectionGDTDatums& datums = database.GetAt(c)->GetDatums();
        // A datum without a feature does no harm: the cast in the lambda turns a null pointer into
        // null and skips it.
        for (unsigned long d = 0; d < datums.GetSize(); ++d)
            build(datums.BKWObArray<DatumBase>::GetAt(d)->GetFeature());
    }
    return failures;
}
