// The box the displayed job takes in view axes: the fit of the whole job into the window and the
// depth range of the orthographic projection.
#include <algorithm>
#include <cmath>

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/CollectionInstruments.h"
#include "objects/Blob.h"
#include "view/CTView.h"

namespace
{

constexpr double kNothing = 1e12;

void Fit(double usage, int width, int height, const Vector& minimum, const Vector& maximum, double& scale,
         double center[2])
{
    // Nothing displayed: fit an empty box at the origin, as for a single point, so that the
    // scale stays one at which the axis indicator can still be drawn.
    const bool nothing = minimum.x > maximum.x;
    double dx = nothing ? 0.0 : maximum.x - minimum.x;
    double dy = nothing ? 0.0 : maximum.y - minimum.y;
    if (dx == 0.0)
        dx = 50.0;
    if (dy == 0.0)
        dy = 50.0;
    scale = std::min(std::fabs(width * usage / dx), std::fabs(height * usage / dy));
    center[0] = nothing ? 0.0 : (maximum.x + minimum.x) / 2.0;
    center[1] = nothing ? 0.0 : (maximum.y + minimum.y) / 2.0;
}

} // namespace

void CTView::ComputeExtents(Vector& minimum, Vector& maximum) const
{
    minimum.Set(kNothing, kNothing, kNothing);
    maximum.Set(-kNothing, -kNothing, -kNothing);
    CollectionArray& database = GetDocument()->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            Blob* object = objects.GetAt(i);
            if (IsObjectShown(object))
                object->GetBounds(m_viewTransform, minimum, maximum);
        }
        CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            instruments.GetAt(i)->GetExtents(m_viewTransform, minimum, maximum, false);
    }
}

void CTView::ZoomToFit()
{
    m_zoomToFitPending = 0;
    Vector minimum, maximum;
    ComputeExtents(minimum, maximum);
    Fit(GetDocument()->GetWindowUsageFactor(), m_viewportWidth, m_viewportHeight, minimum, maximum, m_scale, m_center);
    m_rotationCenterStale = 1;
}

void CTView::UpdateDepthRange()
{
    Vector minimum, maximum;
    ComputeExtents(minimum, maximum);
    if (minimum.z == kNothing && maximum.z == -kNothing) {
        minimum.z = -1000.0;
        maximum.z = 1000.0;
    }
    double m1 = std::fabs(maximum.z - minimum.z) * 0.1;
    double m2 = 2.0 * m_axisIndicatorSize / m_scale;
    double m3 = std::max(100.0 * GetDocument()->InchesToUnitsFactor(), m2);
    double margin = std::max(m1, m3);
    m_frontDepth = maximum.z + margin;
    m_backDepth = minimum.z - margin;
}
