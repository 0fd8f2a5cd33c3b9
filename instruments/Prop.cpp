#include "instruments/Prop.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

IMPLEMENT_DYNAMIC(Prop, CObject)

namespace
{
constexpr BYTE kVertexWithNormal = 1;

Vector ReadPoint(CArchive& ar)
{
    float x, y, z;
    ar >> x >> y >> z;
    return Vector(x, y, z);
}

// The unit normal of a polygon by Newell's sum; zero for a degenerate polygon.
Vector FaceNormal(const std::vector<Vector>& points, const std::vector<WORD>& indices)
{
    Vector normal;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const Vector& a = points[indices[i]];
        const Vector& b = points[indices[(i + 1) % indices.size()]];
        normal += Vector((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    if (!normal.Normalize())
        return Vector();
    return normal;
}
} // namespace

Prop* Prop::Clone() const
{
    auto* copy = new Prop;
    copy->m_material = m_material;
    copy->m_points = m_points;
    copy->m_normals = m_normals;
    copy->m_polygons = m_polygons;
    copy->m_placement = m_placement;
    copy->m_placedPoints = m_placedPoints;
    copy->m_placedNormals = m_placedNormals;
    copy->m_faceNormals = m_faceNormals;
    copy->m_highlighted = m_highlighted;
    return copy;
}

void Prop::ReadModelGeometry(CArchive& ar)
{
    BYTE leading, kind;
    WORD count;
    ar >> leading >> count;
    ar.EnsureAvailable(ULONGLONG(count) * 13, "model vertices");
    m_points.clear();
    m_normals.clear();
    for (WORD i = 0; i < count; ++i) {
        ar >> kind;
        m_points.push_back(ReadPoint(ar));
        m_normals.push_back(kind == kVertexWithNormal ? ReadPoint(ar) : Vector());
    }
    ar >> count;
    ar.EnsureAvailable(ULONGLONG(count) * 4, "model integers");
    for (WORD i = 0; i < count; ++i) {
        LONG unused;
        ar >> unused;
    }
    ar >> count;
    ar.EnsureAvailable(ULONGLONG(count) * 3, "model polygons");
    m_polygons.assign(count, Polygon());
    for (Polygon& polygon : m_polygons) {
        BYTE shading;
        ar >> count >> shading;
        ar.EnsureAvailable(ULONGLONG(count) * 2, "polygon indices");
        polygon.smooth = shading != 0;
        polygon.indices.resize(count);
        for (WORD& index : polygon.indices) {
            ar >> index;
            if (index >= m_points.size())
                throw CArchiveException(CArchiveException::badIndex,
                                        "A model polygon names a vertex it does not have.");
        }
    }
    UpdateGeometry();
}

void Prop::Scale(double factor)
{
    for (Vector& point : m_points)
        point *= factor;
    UpdateGeometry();
}

void Prop::BuildGraphics(const Transform& transform)
{
    for (Vector& point : m_points)
        point = transform.Multiply(point);
    for (Vector& normal : m_normals)
        normal = transform.MultiplyRot(normal);
    UpdateGeometry();
}

void Prop::SetPlacement(const Transform& placement)
{
    m_placement = placement;
    UpdateGeometry();
}

void Prop::UpdateGeometry()
{
    m_placedPoints.clear();
    m_placedNormals.clear();
    for (const Vector& point : m_points)
        m_placedPoints.push_back(m_placement.Multiply(point));
    for (const Vector& normal : m_normals)
        m_placedNormals.push_back(m_placement.MultiplyRot(normal));
    m_faceNormals.clear();
    for (const Polygon& polygon : m_polygons)
        m_faceNormals.push_back(FaceNormal(m_placedPoints, polygon.indices));
}
