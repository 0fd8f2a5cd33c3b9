/*
 * Gives simple shapes a projection that always fails and helpers for per-face shading.
 */
#include "objects/GraphicalBlob.h"

IMPLEMENT_DYNAMIC(GraphicalBlob, Blob)

bool GraphicalBlob::ProjectPoint(const Vector&, Vector&, Vector&)
{
    return false;
}

void GraphicalBlob::MarkEveryFaceSmooth()
{
    const int faces = GetFaceCount();
    m_smoothFaces.SetSize(faces);
    for (int f = 0; f < faces; ++f)
        m_smoothFaces.SetAt(f, 1);
}

void GraphicalBlob::MarkFaceFlat(int face)
{
    // The index must lie within the array MarkEveryFaceSmooth sized.
    m_smoothFaces.SetAt(face, 0);
}
