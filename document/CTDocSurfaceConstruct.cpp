// CTDoc: surfaces made from picked spheres and from objects that build their own surface.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "kernel/IwSurfaces.h"
#include "objects/Ball.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

#include <memory>

namespace
{
// The first pick as an object, or null.
Blob* FirstPick(CTDoc& doc)
{
    // Each step can fail without an error: no selection, a pick that is not an object reference,
    // or an object that no longer exists all give null, which the callers test.
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* ref = selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0))
                                                       : nullptr;
    return ref && doc.GetDatabase().IsValidBlobRef(*ref) ? doc.GetDatabase().GetBlob(*ref) : nullptr;
}

const bool g_surfaceBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFromSphere", [](SelectionBodyCall& call) {
        // The cast covers two cases at once, no usable pick and an object that is not a sphere; in
        // both the command ends without a message.
        if (auto* sphere = dynamic_cast<Ball*>(FirstPick(call.doc))) {
            BlobRef added;
            // The sphere's inward flag is passed as keepOrientation, so a sphere with inward
            // normals keeps the orientation of the new face and any other has it reversed.
            call.doc.MakeSphereSurface("", call.doc.GetDatabase().GetActiveCollection(), *sphere,
                                       sphere->m_normalsInward != 0, true, added);
        }
    });
    // No type is tested here: whatever object was picked is asked to build its own surface.
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFromCone", [](SelectionBodyCall& call) {
        if (Blob* object = FirstPick(call.doc))
            call.doc.MakeSurfaceFromObject(*object);
    });
    return true;
}();
} // namespace

// Returns 1 on success and 0 on failure. added is written only on success, so the caller must
// check the result before using it.
int CTDoc::MakeSphereSurface(const CString& name, Collection* collection, Ball& sphere, bool keepOrientation,
                             bool openProperties, BlobRef& added)
{
    if (!collection)
        return 0;
    // The kernel sphere is placed by the origin and the x and y axes of the object's transform, so
    // the surface lies where the sphere does.
    const Transform& placement = sphere.GetTransform();
    const Vector origin = placement.GetTranslation(), x = placement.GetXAxis(), y = placement.GetYAxis();
    std::unique_ptr<IwSphere> kernelSphere;
    auto brep = std::make_unique<IwBrep>();
    // The order of the two calls matters: the second dereferences kernelSphere, which is reached
    // only if the first succeeded. Nothing has been added to the collection yet, so a failure
    // leaves the job unchanged.
    if (IwSphere::CreateCanonical(IwAxis2Placement({origin.x, origin.y, origin.z}, {x.x, x.y, x.z}, {y.x, y.y, y.z}),
                                  sphere.m_radius, kernelSphere) != IW_SUCCESS ||
        brep->CreateFaceFromSurface(*kernelSphere) != IW_SUCCESS) {
        AfxMessageBox(BKWLang.Get("Error generating surface"), MB_OK);
        return 0;
    }
    auto made = std::make_unique<TrimmedSurf>();
    made->GetColor() = m_pWorkingColor->GetNewObjectColor();
    made->SetName(name);
    made->SetBrep(brep.release());
    // The reference is taken while made still holds the object. After release the collection has
    // the surface and made is empty, so the rest of the method works through this reference.
    TrimmedSurf& surface = *made;
    collection->GetBlobs().Add(made.release());
    // Exactly one of the two runs: the geometry is updated as built, or the normals are turned
    // round.
    if (keepOrientation)
        surface.UpdateGeometry();
    else
        surface.ReverseNormals();
    surface.AssignFaceIds();
    UpdateTreeAndView();
    if (openProperties)
        surface.OpenPropertiesDialog();
    // The reference is read at the end, once the surface is in its collection.
    added = surface.GetRef();
    return 1;
}

// The object builds the surface itself through CreateSurface, under its own name and in the active
// collection; its result is passed on unchanged.
bool CTDoc::MakeSurfaceFromObject(Blob& object)
{
    return object.CreateSurface(object.GetName(), m_pCollections->GetActiveCollection());
}
