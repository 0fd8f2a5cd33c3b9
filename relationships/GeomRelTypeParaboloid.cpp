/*
 * Describes paraboloids to the geometry relationship by focus, vertex, focal length, directrix
 * plane and axis angles. ReadValues lists the numbers of one object, and ReadDeltas adds the
 * distances that exist only between two objects. Both use the names declared in BuildCriteria
 * without the trailing "!", so a renamed criterion has to change in each place.
 */
#include "relationships/GeomRelTypeParaboloid.h"

#include "objects/Paraboloid.h"
#include "olmarek/Transform.h"
#include "tessagar/GFParaboloidProfile.h"
#include "tessagar/ParaboloidFit.h"

IMPLEMENT_SERIAL(GeomRelTypeParaboloid, GeomRelTypeBase, 0)

void GeomRelTypeParaboloid::Serialize(CArchive& ar)
{
    GeomRelTypeBase::Serialize(ar);
    SerializeKindVersion(ar);
}

const CRuntimeClass* GeomRelTypeParaboloid::GetObjectClass() const
{
    return RUNTIME_CLASS(Paraboloid);
}

const CRuntimeClass* GeomRelTypeParaboloid::GetProfileClass() const
{
    return RUNTIME_CLASS(GFParaboloidProfile);
}

const CRuntimeClass* GeomRelTypeParaboloid::GetFitClass() const
{
    return RUNTIME_CLASS(ParaboloidFit);
}

void GeomRelTypeParaboloid::BuildCriteria()
{
    // Focus Mag and Vertex Mag get no value in ReadValues, because they are distances between two
    // paraboloids and come from ReadDeltas.
    DeclareCriteria({"Focus X", "Focus Y", "Focus Z", "Focus Mag", "Focal Length", "Vertex X!", "Vertex Y!",
                     "Vertex Z!", "Vertex Mag!", "Directrix A", "Directrix B", "Directrix C", "Directrix D",
                     "Rx from Y!", "Ry from Z!", "Rz from X!", "RMS"});
}

void GeomRelTypeParaboloid::ReadValues(Blob& object, const Transform& placement, const Transform& frame,
                                       CriteriaValues& values) const
{
    if (const auto* paraboloid = dynamic_cast<Paraboloid*>(&object)) {
        Vector focus, vertex, normal;
        double constant = 0.0;
        // One call fills focus, vertex and the directrix plane's normal and constant, all for the
        // given frame. The focal length is read from the object itself.
        paraboloid->GetAlternativeParameters(frame, focus, vertex, normal, constant);
        values.emplace_back("Focus X", focus.x);
        values.emplace_back("Focus Y", focus.y);
        values.emplace_back("Focus Z", focus.z);
        values.emplace_back("Focal Length", paraboloid->GetFocalLength());
        values.emplace_back("Vertex X", vertex.x);
        values.emplace_back("Vertex Y", vertex.y);
        values.emplace_back("Vertex Z", vertex.z);
        values.emplace_back("Directrix A", normal.x);
        values.emplace_back("Directrix B", normal.y);
        values.emplace_back("Directrix C", normal.z);
        values.emplace_back("Directrix D", constant);
    }
    AddAxisAngles(placement, values);
}

void GeomRelTypeParaboloid::ReadDeltas(Blob& nominal, Blob& measured, const Transform& nominalPlacement,
                                       const Transform& measuredPlacement, CriteriaValues& deltas) const
{
    const auto* a = dynamic_cast<Paraboloid*>(&nominal);
    const auto* b = dynamic_cast<Paraboloid*>(&measured);
    // Both objects must be paraboloids, otherwise no delta is added at all.
    if (!a || !b)
        return;
    // The focus is the placement's origin; the vertex lies a focal length behind it on the axis.
    const Vector focusA = nominalPlacement.GetTranslation(), focusB = measuredPlacement.GetTranslation();
    // With the focus at (0,0,5), Z axis (0,0,1) and focal length 2, the vertex is (0,0,3). A
    // measured focus at (0,0,5.1) with focal length 2.3 puts its vertex at (0,0,2.8), so Focus Mag
    // is 0.1 and Vertex Mag 0.2.
    const Vector vertexA = focusA - nominalPlacement.GetZAxis() * a->GetFocalLength();
    const Vector vertexB = focusB - measuredPlacement.GetZAxis() * b->GetFocalLength();
    deltas.emplace_back("Focus Mag", (focusB - focusA).Length());
    deltas.emplace_back("Vertex Mag", (vertexB - vertexA).Length());
}
