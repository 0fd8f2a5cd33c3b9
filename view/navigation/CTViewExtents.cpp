// The box the displayed job takes in view axes: the fit of the whole job into the window and the
// depth range of the orthographic projection.
#include <algorithm>
#include <cmath>

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/devices/robot/VXRobotWrapper.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "platform/core/Exceptions.h"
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

// The item a reference designates, or null when it designates none.
template <class Find> auto Lookup(Find find) -> decltype(find())
{
    try {
        return find();
    } catch (CInvalidArgException&) {
        return nullptr;
    }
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
        CollectionAnnotations& annotations = database.GetAt(c)->GetAnnotations();
        for (unsigned long i = 0; i < annotations.GetSize(); ++i)
            annotations.GetAt(i)->GetExtents(m_viewTransform, minimum, maximum);
    }
    GetDocument()->GetRobotWrapper().GetExtents(m_viewTransform, minimum, maximum);
}

void CTView::ZoomToFit()
{
    m_zoomToFitPending = 0;
    Vector minimum, maximum;
    ComputeExtents(minimum, maximum);
    Fit(GetDocument()->GetWindowUsageFactor(), m_viewportWidth, m_viewportHeight, minimum, maximum, m_scale, m_center);
    m_rotationCenterStale = 1;
}

void CTView::FitExtents(const Vector& minimum, const Vector& maximum)
{
    Fit(GetDocument()->GetWindowUsageFactor(), m_viewportWidth, m_viewportHeight, minimum, maximum, m_scale, m_center);
    m_rotationCenterStale = 0;
}

bool CTView::CenterOnTarget(const TargetRef& target)
{
    CTDoc* document = GetDocument();
    if (!document)
        return false;
    Target* point = Lookup([&] { return document->GetDatabase().GetTarget(target); });
    if (!point)
        return false;
    const Vector position = *point->GetPosition();
    Vector mapped = m_viewTransform.Multiply(position);
    m_center[0] = mapped.x;
    m_center[1] = mapped.y;
    m_rotationCenterStale = 0;
    document->m_viewRotationCenter = position;
    document->UpdateView();
    return true;
}

void CTView::CenterOnPoint(const Vector& point, double scale)
{
    const Vector mapped = m_viewTransform.Multiply(point);
    m_center[0] = mapped.x;
    m_center[1] = mapped.y;
    m_scale = scale;
}

bool CTView::FitToObjects(const BKWObArray<BlobRef>& objects)
{
    CTDoc* document = GetDocument();
    if (!document || objects.GetSize() == 0)
        return false;
    Vector minimum(kNothing, kNothing, kNothing), maximum(-kNothing, -kNothing, -kNothing), origins;
    int found = 0;
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = Lookup([&] { return document->GetDatabase().GetBlob(objects[i]); });
        if (!object)
            continue;
        object->GetBounds(m_viewTransform, minimum, maximum);
        origins = origins + object->GetTransform().GetTranslation();
        ++found;
    }
    if (found == 0)
        return false;
    FitExtents(minimum, maximum);
    document->m_viewRotationCenter = origins / double(found);
    document->UpdateView();
    return true;
}

bool CTView::FitToInstrument(const InstrumentRef& reference)
{
    CTDoc* document = GetDocument();
    if (!document)
        return false;
    Instrument* instrument = Lookup([&] { return document->GetDatabase().GetInstrument(reference); });
    if (!instrument)
        return false;
    Vector minimum(kNothing, kNothing, kNothing), maximum(-kNothing, -kNothing, -kNothing);
    instrument->GetExtents(m_viewTransform, minimum, maximum, true);
    FitExtents(minimum, maximum);
    document->m_viewRotationCenter = instrument->GetPlacement().GetTranslation();
    document->UpdateView();
    return true;
}

void CTView::ZoomOnRegion(const Vector& centre, double radius)
{
    CTDoc* document = GetDocument();
    if (!document || IsNavigationLocked() || !(radius > 0.0))
        return;
    const Vector mapped = m_viewTransform.Multiply(centre);
    const Vector half(radius, radius, radius);
    FitExtents(mapped - half, mapped + half);
    document->m_viewRotationCenter = centre;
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
