// CTDoc: one new surface for each face of picked surfaces, or for each picked face, and the job's
// surface that owns a picked face.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "objects/CadFace.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"

#include <memory>

namespace
{
// A surface of the active collection holding a copy of the source's face, on the source's placement,
// named "<source>-Surf-<number>". The copy keeps the side the face turned out of its solid, also for
// a face that bounded a cavity.
void AddSurfaceOfFace(CTDoc& doc, const TrimmedSurf& source, int face, int number)
{
    Collection* active = doc.GetDatabase().GetActiveCollection();
    const IwBrep* from = source.GetBrep();
    if (!active || !from)
        return;
    auto* surface = new TrimmedSurf;
    auto brep = std::make_unique<IwBrep>();
    brep->SetTolerance(from->GetTolerance());
    surface->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
    CString note;
    note.Format("%s %s", (const char*)BKWLang.Get("Surface From Dissection of"), (const char*)source.GetName());
    surface->GetNoteLines().Add(note);
    active->GetBlobs().Add(surface);
    surface->SetTransform(source.GetTransform());
    CString name;
    name.Format("%s-%s-%d", (const char*)source.GetName(), (const char*)BKWLang.Get("Surf"), number);
    surface->SetName(name);
    // The kernel's status is not acted on: the surface stays, empty when the copy failed.
    brep->CopyFaces(*from, {face});
    brep->SetTolerance(from->GetTolerance());
    brep->ValidatePointers();
    surface->SetBrep(brep.release());
    surface->UpdateGeometry();
    surface->AssignFaceIds();
}

// The index of the surface's first face with the id, or -1.
int FaceWithId(const TrimmedSurf& surface, uint32_t id)
{
    const IwBrep* brep = surface.GetBrep();
    for (int f = 0; brep && f < brep->GetFaceCount(); ++f)
        if (brep->GetFaceId(f) == id)
            return f;
    return -1;
}

const bool g_surfaceDissectionRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructSurfaceByDissectingSurfacesEntireSurface",
                              [](SelectionBodyCall& call) { call.doc.DissectSurfaces(); });
    SelectionBodies::Register("CTDoc::OnConstructSurfaceByDissectingSurfacesSelectFaces",
                              [](SelectionBodyCall& call) { call.doc.DissectFaces(); });
    return true;
}();
} // namespace

int CTDoc::DissectSurfaces()
{
    BKWObArray<BlobRef> surfaces;
    for (int i = 0; i < m_pSelection->GetSelectedCount(); ++i)
        if (const auto* ref = dynamic_cast<const BlobRef*>(m_pSelection->GetSelectedRef(i)))
            surfaces.Add(*ref);
    return DissectSurfaceList(surfaces, 1);
}

int CTDoc::DissectSurfaceList(const BKWObArray<BlobRef>& surfaces, int hide)
{
    for (unsigned long i = 0; i < surfaces.GetSize(); ++i) {
        auto* source = GetDatabase().IsValidBlobRef(surfaces[i])
                           ? dynamic_cast<TrimmedSurf*>(GetDatabase().GetBlob(surfaces[i]))
                           : nullptr;
        if (!source || !source->GetBrep())
            continue;
        const int faces = source->GetBrep()->GetFaceCount();
        BKWProgress progress(BKWLang.Get("Dissecting Surfaces..."));
        for (int face = 0; face < faces; ++face) {
            AddSurfaceOfFace(*this, *source, face, face);
            progress.Update(face, faces);
        }
        if (hide)
            source->SetVisible(false, true);
    }
    UpdateTreeAndView();
    return 1;
}

int CTDoc::DissectFaces()
{
    const std::vector<CadFace>& faces = m_pSelection->facePicks;
    if (faces.empty())
        return 0;
    BKWProgress progress(BKWLang.Get("Dissecting Selected Faces..."));
    for (size_t i = 0; i < faces.size(); ++i) {
        TrimmedSurf* source = nullptr;
        const uint32_t id = PickedFaceId(faces[i]);
        const int face = FindSurfaceOfFace(&faces[i], &source) ? FaceWithId(*source, id) : -1;
        if (face >= 0)
            AddSurfaceOfFace(*this, *source, face, int(i));
        progress.Update(long(i) + 1, long(faces.size()));
    }
    UpdateTreeAndView();
    return 1;
}

TrimmedSurf* CTDoc::FindSurfaceInJob(const TrimmedSurf* surface)
{
    CollectionArray& job = GetDatabase();
    for (unsigned long c = 0; surface && c < job.GetSize(); ++c) {
        CollectionBlobs& blobs = job.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < blobs.GetSize(); ++i)
            if (Blob* object = blobs.GetAt(BlobIndex(int(i))); object == surface)
                return dynamic_cast<TrimmedSurf*>(object);
    }
    return nullptr;
}

uint32_t CTDoc::PickedFaceId(const CadFace& face)
{
    // The picked surface is read only while the job still holds it.
    const TrimmedSurf* picked = FindSurfaceInJob(face.surface);
    const IwBrep* brep = picked ? picked->GetBrep() : nullptr;
    return brep && face.face >= 0 && face.face < brep->GetFaceCount() ? brep->GetFaceId(face.face) : 0;
}

int CTDoc::FindSurfaceOfFace(const CadFace* face, TrimmedSurf** surface)
{
    if (!face || !surface)
        return 0;
    *surface = nullptr;
    TrimmedSurf* picked = FindSurfaceInJob(face->surface);
    if (!picked || !picked->GetBrep() || face->face < 0 || face->face >= picked->GetBrep()->GetFaceCount())
        return 0;
    const uint32_t id = PickedFaceId(*face);
    // A face never given an id (ids start at 1) can only be told by its own surface.
    if (id == 0) {
        *surface = picked;
        return 1;
    }
    CollectionArray& job = GetDatabase();
    for (unsigned long c = 0; c < job.GetSize(); ++c) {
        CollectionBlobs& blobs = job.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < blobs.GetSize(); ++i) {
            auto* candidate = dynamic_cast<TrimmedSurf*>(blobs.GetAt(BlobIndex(int(i))));
            if (candidate && FaceWithId(*candidate, id) >= 0) {
                *surface = candidate;
                return 1;
            }
        }
    }
    return 0;
}
