// The nominal length of a cylinder feature from its CAD faces.
#include "document/CTDoc.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/GDTFeatureSurface.h"
#include "kernel/IwBrep.h"
#include "kernel/IwFaceForms.h"
#include "objects/TrimmedSurf.h"

// The length is cleared first, so each early return before a face yields one leaves 0, meaning no
// length, and the axis untouched.
void GDTFeatureCylinder::UpdateLengthFromFaces()
{
    m_length = 0.0;
    std::vector<CadFace> faces;
    CWordArray words;
    CTDoc* document = GetCurrentDoc();
    if (!document || !GetFaces(faces, words) || faces.empty() || !faces.front().surface->GetBrep())
        return;
    const IwBrep& brep = *faces.front().surface->GetBrep();
    const int face = faces.front().face;
    IwCylinderForm cylinder;
    IwExtrusionForm extrusion;
    // A true cylinder is tried first; an extrusion counts only when its profile is an arc. The
    // tolerance is 0.0001 inch in job units.
    if (IwFaceForms::GetCylinder(brep, face, cylinder))
        m_length = cylinder.height;
    else if (IwFaceForms::GetExtrusion(brep, face, 0.0001 * document->InchesToUnitsFactor(), extrusion) &&
             extrusion.arcProfile)
        m_length = extrusion.length;
    if (m_length == 0.0)
        return;
    m_axisDirection.Normalize();
    GDTFeatureSurface surface;
    surface.GetFaceIds().Copy(m_faceIds);
    if (!surface.BuildAnalysisShape(*document))
        return;
    double distance = 0.0;
    Vector closest, normal;
    int onEdge = 0;
    // With the axis point at the origin, direction +Z, length 10 and faces from z=-10 to 0, the
    // midpoint (0,0,5) lands on the edge at z=0, so the axis becomes -Z.
    surface.ProjectPoint(m_axisPoint + m_axisDirection * (m_length / 2.0), distance, closest, normal, onEdge);
    if (onEdge)
        m_axisDirection = m_axisDirection * -1.0;
}
