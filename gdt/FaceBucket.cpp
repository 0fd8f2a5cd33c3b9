/*
 * Reads the B-rep face ids behind the picked faces and words their count for display.
 */
#include "gdt/FaceBucket.h"

#include "gdt/editors/EditorLists.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"

IMPLEMENT_DYNCREATE(FaceBucket, CObject)

CDWordArray PickedFaceIds(const FaceBucket& picked)
{
    CDWordArray ids;
    // A face index of 0 is valid; surfaces without a B-rep add no id.
    for (const CadFace& face : picked.faces)
        if (face.surface && face.face >= 0)
            if (const IwBrep* brep = face.surface->GetBrep())
                ids.Add(DWORD(brep->GetFaceId(face.face)));
    return ids;
}

CString FacesText(const CDWordArray& ids)
{
    return CountText(int(ids.GetSize()), "Face Selected", "Faces Selected");
}
