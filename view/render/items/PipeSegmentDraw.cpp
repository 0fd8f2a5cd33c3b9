// A pipe-to-pipe relationship's tubes in the 3-D view: the tube between the segment's limits, its far
// end on the cut, and the cut marker on the applied or proposed cut.
#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/display/GLBackground.h"
#include "objects/Blob.h"
#include "objects/shapes/RevolvedShapes.h"
#include "relationships/PipeSegment.h"
#include "relationships/RelPipeToPipe.h"
#include "relationships/RelationshipWrapper.h"
#include "view/CTView.h"

namespace
{
void PipeMarkerVertex(const Vector& v)
{
    glVertex3d(v.x, v.y, v.z);
}
} // namespace

void PipeSegment::Draw(CTView* view)
{
    if (!view || !IsObjectShown())
        return;
    Blob* object = GetObject();
    CTDoc* document = view->GetDocument();
    if (object && document) {
        CutPipe tube;
        // The tube belongs, for the drawing, to the object list of the relationship's collection.
        const RelationshipWrapper* wrapper = m_owner ? m_owner->GetWrapper() : nullptr;
        Collection* collection = wrapper ? wrapper->GetCollection() : nullptr;
        tube.SetOwnerList(collection ? &collection->GetBlobs() : object->GetOwnerList());
        tube.SetName(object->GetName());
        tube.m_outerDiameter = m_outerDiameter;
        tube.m_wall = (m_outerDiameter - m_innerDiameter) / 2.0;
        tube.m_length = m_end - m_begin;
        tube.m_facets = 32;
        // The tube's length axis (its x axis) along the object's z axis, from begin to end.
        Transform placement = object->GetTransform();
        placement.SetTranslation(placement.GetTranslation() + placement.GetZAxis() * m_begin);
        Transform turn;
        turn.SetRotation(0.0, -90.0, 0.0);
        placement = placement * turn;
        tube.SetTransform(placement);
        Transform cut;
        const bool hasCut = GetCutTransform(cut);
        if (hasCut)
            tube.SetCutPlane(placement.GetInverse() * cut);
        tube.UpdateGeometry();
        const COLORREF contrast = document->GetBackground().GetContrastColor();
        tube.GetColor().SetColorRef(!hasCut || object->IsHighlighted() ? contrast : object->GetColor().GetColorRef());
        tube.Draw(view);
        // A proposal shows the whole segment as edges around the cut one.
        if (!m_cutApplied && m_proposalValid) {
            tube.ClearCutPlane();
            tube.SetFacesShown(false);
            tube.UpdateGeometry();
            tube.Draw(view);
        }
    }
    DrawCutMarker(view);
}

void PipeSegment::DrawCutMarker(CTView* view)
{
    Transform cut;
    Blob* object = GetObject();
    CTDoc* document = view ? view->GetDocument() : nullptr;
    if (!object || !document || !GetCutTransform(cut))
        return;
    const COLORREF color =
        object->IsHighlighted() ? document->GetBackground().GetContrastColor() : object->GetColor().GetColorRef();
    view->SetMaterialColor(color, 1.0f, 75.0f);
    glDisable(GL_LIGHTING);
    // Short dashes mark an applied cut, long ones a proposal.
    glLineStipple(m_cutApplied ? 2 : 6, 0xAAAA);
    glEnable(GL_LINE_STIPPLE);
    const double h = 1.25 * m_outerDiameter / 2.0;
    const Vector corners[4] = {cut * Vector(-h, -h, 0), cut * Vector(-h, h, 0), cut * Vector(h, h, 0),
                               cut * Vector(h, -h, 0)};
    glBegin(GL_LINES);
    for (int i = 0; i < 4; ++i) {
        PipeMarkerVertex(corners[i]);
        PipeMarkerVertex(corners[(i + 1) % 4]);
    }
    PipeMarkerVertex(corners[0]);
    PipeMarkerVertex(corners[2]);
    PipeMarkerVertex(corners[1]);
    PipeMarkerVertex(corners[3]);
    glEnd();
    glEnable(GL_LIGHTING);
    glDisable(GL_LINE_STIPPLE);
}
