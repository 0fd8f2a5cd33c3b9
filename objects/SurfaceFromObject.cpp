/*
 * Wraps a kernel model in a new trimmed surface and puts it in the collection; the returned
 * reference is to that same object, not a copy. Face ids are assigned last, after the normals are
 * settled.
 */
#include "objects/SurfaceFromObject.h"

#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"

TrimmedSurf& AddSurfaceFromObject(IwBrep* brep, const ObjectColor& color, const CString& name, Collection& collection,
                                  bool keepNormals)
{
    auto* surface = new TrimmedSurf;
    surface->GetColor() = color;
    surface->SetName(name);
    surface->SetBrep(brep);
    collection.GetBlobs().Add(surface);
    if (keepNormals)
        surface->UpdateGeometry();
    else
        surface->ReverseNormals();
    surface->AssignFaceIds();
    return *surface;
}
