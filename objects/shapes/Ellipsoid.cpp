#include "objects/shapes/Ellipsoid.h"

#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"

#include <algorithm>
#include <cmath>
#include <memory>

IMPLEMENT_SERIAL(Ellipsoid, GraphicalBlob, 0)

void Ellipsoid::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version << m_facets;
    else
        ar >> version >> m_facets;
    m_semiAxes.Serialize(ar);
}

bool Ellipsoid::GetDirection(Vector& direction)
{
    direction = m_transform.GetZAxis();
    return true;
}

void Ellipsoid::GetPlaneOrigin(Vector& origin)
{
    origin = m_transform.GetTranslation();
}

void Ellipsoid::ProjectOntoPlane(const Vector& point, Vector& result)
{
    Vector n, origin;
    GetDirection(n);
    GetPlaneOrigin(origin);
    result = point - n * (n.Dot(point) - n.Dot(origin));
}

Blob* Ellipsoid::Clone()
{
    auto copy = std::make_unique<Ellipsoid>();
    copy->m_semiAxes = m_semiAxes;
    copy->m_facets = m_facets;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void Ellipsoid::UpdateGeometry()
{
    ClearGraphics();
    // (facets + 1) (2 facets + 1) vertices: 180 facets is the most that 16-bit indices address.
    m_facets = WORD(std::clamp(int(m_facets), 3, 180));
    const int n = m_facets;
    const int m = 2 * n;
    const double latitudeStep = 180.0 / n;
    const double longitudeStep = 360.0 / m;
    const double a = m_semiAxes.x, b = m_semiAxes.y, c = m_semiAxes.z;
    double p = 0.0;
    for (int i = 0; i <= m; ++i, p += longitudeStep) {
        const double cp = std::cos(p * DTR), sp = std::sin(p * DTR);
        double t = 0.0;
        int last = 0;
        for (int j = 0; j <= n; ++j, t += latitudeStep) {
            const double ct = std::cos(t * DTR), st = std::sin(t * DTR);
            const Vector dt(a * ct * cp, b * ct * sp, -c * st);
            const Vector dp(-a * st * sp, b * st * cp, 0.0);
            const Vector normal = dt.Cross(dp);
            last = AddVertex(Vector(a * st * cp, b * st * sp, c * ct), &normal);
        }
        if (i > 0)
            ConnectVertexRows(last - n, last);
    }
    MarkEveryFaceSmooth();
    SetFacesShown(false);
    Blob::UpdateGeometry();
}
