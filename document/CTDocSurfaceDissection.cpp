// CTDoc: one new surface for each face of picked surfaces, or for each picked face.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"

#include <memory>

namespace
{
// A surface of the active collection holding a copy of the source's face, on the source's placement,
// named "<source>-Surf-<number>"; false when the face cannot be copied (nothing is added).
bool AddSurfaceOfFace(CTDoc& doc, const TrimmedSurf& source, int face, int number)
{
    Collection* active = doc.GetDatabase().GetActiveCollection();
    auto brep = std::make_unique<IwBrep>();
    if (!active || !source.GetBrep() || brep->CopyFaces(*source.GetBrep(), {face}) != IW_SUCCESS)
        return false;
    auto* surface = new TrimmedSurf;
    surface->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
    CString note;
    note.Format("%s %s", (const char*)BKWLang.Get("Surface From Dissection of"), (const char*)source.GetName());
    surface->GetNoteLines().Add(note);
    active->GetBlobs().Add(surface);
    surface->SetTransform(source.GetTransform());
    CString name;
    name.Format("%s-%s-%d", (const char*)source.GetName(), (const char*)BKWLang.Get("Surf"), number);
    surface->SetName(name);
    // The copied face keeps the side that faced out of its source.
    surface->SetBrep(brep.release());
    surface->UpdateGeometry();
    surface->AssignFaceIds();
    return true;
}

// Picks: surfaces (other kinds are passed over); every face of each becomes a surface, and the
// source is hidden.
void DissectPickedSurfaces(CTDoc& doc)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    for (int i = 0; i < selection.GetSelectedCount(); ++i) {
        const auto* ref = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i));
        auto* source = ref && doc.GetDatabase().IsValidBlobRef(*ref)
                           ? dynamic_cast<TrimmedSurf*>(doc.GetDatabase().GetBlob(*ref))
                           : nullptr;
        if (!source || !source->GetBrep())
            continue;
        const int faces = source->GetBrep()->GetFaceCount();
        BKWProgress progress(BKWLang.Get("Dissecting Surfaces..."));
        for (int face = 0; face < faces; ++face) {
            AddSurfaceOfFace(doc, *source, face, face);
            progress.Update(face, faces);
        }
        source->SetVisible(false, false);
    }
    doc.UpdateTreeAndView();
}

// Picks: faces; each becomes a surface numbered by its place among the picks. Sources stay visible.
void DissectPickedFaces(CTDoc& doc)
{
    const std::vector<CadFace>& faces = doc.m_pSelection->facePicks;
    if (faces.empty())
        return;
    BKWProgress progress(BKWLang.Get("Dissecting Selected Faces..."));
    for (size_t i = 0; i < faces.size(); ++i) {
        const CadFace& picked = faces[i];
        if (picked.surface && picked.surface->GetBrep() && picked.face >= 0 &&
            picked.face < picked.surface->GetBrep()->GetFaceCount())
            AddSurfaceOfFace(doc, *picked.surface, picked.face, int(i));
        progress.Update(int(i) + 1, int(faces.size()));
    }
    doc.UpdateTreeAndView();
}

const bool g_surfaceDissectionRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructSurfaceByDissectingSurfacesEntireSurface",
                              [](SelectionBodyCall& call) { DissectPickedSurfaces(call.doc); });
    SelectionBodies::Register("CTDoc::OnConstructSurfaceByDissectingSurfacesSelectFaces",
                              [](SelectionBodyCall& call) { DissectPickedFaces(call.doc); });
    return true;
}();
} // namespace
