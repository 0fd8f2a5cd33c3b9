// The mesh surface's record in the job file: the common object data, the version byte, then from
// version 1 on the kernel version and the mesh as our own record (its length, then its bytes),
// the shading flags, the legend and its display flags. Version 0 held the facets as the object's
// display lists only; they are read past and the surface is left without a mesh.
#include "objects/PolySurf.h"

#include "kernel/IwError.h"
#include "objects/Bpoint.h"
#include "kernel/IwPolyBrep.h"
#include "objects/KernelRecord.h"
#include "platform/archive/CArchive.h"
#include "platform/archive/OwnedObjects.h"

#include <memory>

namespace
{
bool ReadFlag(CArchive& ar)
{
    BYTE flag;
    ar >> flag;
    return flag != 0;
}

void WriteFlag(CArchive& ar, bool flag)
{
    ar << BYTE(flag ? 1 : 0);
}

// Steps over a counted list of display vertices; a vertex's attached vector goes with it.
void DropVertices(CArchive& ar)
{
    CArchive::DroppedObjects forget(ar);
    const DWORD count = ar.ReadCount(2);
    for (DWORD i = 0; i < count; ++i)
        if (const std::unique_ptr<Bpoint> vertex = ReadOwned<Bpoint>(ar, CArchive::Empty::allowed))
            delete vertex->GetAttachment();
}
} // namespace

void PolySurf::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << kKernelVersion;
        KernelRecord::Write(ar, mesh ? mesh->WriteRecord() : IwPolyBrep().WriteRecord());
        WriteFlag(ar, smoothShading);
        WriteFlag(ar, colorMapped);
        colorLegend->Serialize(ar);
        WriteFlag(ar, showLegendInView);
        WriteFlag(ar, showPercentages);
        WriteFlag(ar, showFractions);
        return;
    }

    ar >> loadedVersion;
    if (loadedVersion == 0) {
        // The first layout's display model: vertices, faces, edges, polylines and shading flags,
        // stepped over.
        ClearGraphics();
        DropVertices(ar);
        DropOwnedObjects(ar, RUNTIME_CLASS(CWordArray));
        CDWordArray edges;
        edges.Serialize(ar);
        DropOwnedObjects(ar);
        BKWCByteArray smoothFaces;
        smoothFaces.Serialize(ar);
        return;
    }
    LONG kernelVersion;
    ar >> kernelVersion;
    auto read = std::make_unique<IwPolyBrep>(0.01);
    // A damaged mesh is reported and loading goes on with what was read.
    if (const IwStatus status = read->ReadRecord(KernelRecord::Read(ar, "mesh record")); status != IW_SUCCESS)
        iwos_ErrorMessage(status, kSource, 169);
    mesh = std::move(read);
    if (loadedVersion >= 2)
        smoothShading = ReadFlag(ar);
    if (loadedVersion >= 3)
        colorMapped = ReadFlag(ar);
    if (loadedVersion >= 4) {
        colorLegend->Serialize(ar);
        colorLegend->SetOwner(this);
    }
    if (loadedVersion >= 5) {
        showLegendInView = ReadFlag(ar);
        showPercentages = ReadFlag(ar);
        showFractions = ReadFlag(ar);
    }
    if (loadedVersion < 8)
        showLegendInView = false;
}
