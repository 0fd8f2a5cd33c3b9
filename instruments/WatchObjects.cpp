#include "instruments/WatchObjects.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "objects/BSCurve.h"
#include "objects/Blob.h"
#include "objects/Line.h"
#include "surfacing/SurfAnalysisShape.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(WatchObjects, WatchItem, 0)

void WatchObjects::Serialize(CArchive& ar)
{
    WatchItem::Serialize(ar);
    SerializeKindVersion(ar);
}

WatchObjects::WatchObjects() : m_pSurfaceShape(std::make_unique<SurfAnalysisShape>(m_shapeTolerance))
{
    SetupColumns();
}

WatchObjects::~WatchObjects() = default;

void WatchObjects::SetupColumns()
{
    m_window.SetRows({0.25, 0.25, 0.25});
    m_window.SetCommonFontBoxes({1, 3, 5, 7});
}

void WatchObjects::Refresh()
{
    if (!m_window.IsOpen() || !m_pDoc)
        return;
    double offset = m_options.m_bOverrideTargetValue ? m_options.m_dOverrideValue : m_dLivePlanarOffset;
    if (m_options.m_bAddExtraThickness)
        offset += m_options.m_dExtraThickness;
    double best = 1000000.0;
    double signedDistance = 0.0;
    if (m_bHasSurfaces) {
        Vector closest, nominal, corrected, normal;
        double distance = 0.0;
        int onEdge = 0;
        if (m_pSurfaceShape->MeasurePoint(m_livePoint, offset, closest, nominal, corrected, normal, distance, onEdge,
                                          nullptr)) {
            best = std::fabs(distance);
            signedDistance = distance;
            m_closestPoint = closest;
            m_offsetNominal = nominal;
            m_correctedPoint = corrected;
        }
    }
    CollectionArray& database = m_pDoc->GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
        if (!database.IsValidBlobRef(m_objects[i]))
            continue;
        Vector closest, nominal, corrected, normal;
        double distance = 0.0;
        int face = 0;
        if (!database.GetBlob(m_objects[i])->ProjectPointWithOffset(m_livePoint, offset, closest, nominal, corrected,
                                                                    normal, distance, face))
            continue;
        if (std::fabs(distance) < best) {
            best = std::fabs(distance);
            signedDistance = distance;
            m_closestPoint = closest;
            m_offsetNominal = nominal;
            m_correctedPoint = corrected;
        }
    }
    // Nothing projecting shows the last points again.
    RefreshForPoints(m_closestPoint, m_correctedPoint, signedDistance < 0);
}

bool WatchObjects::GetArrow(Vector& tail, Vector& head, int states[4]) const
{
    if (!m_window.IsOpen())
        return WatchItem::GetArrow(tail, head, states);
    // The style is the first of the options' four indicator switches that is on.
    int style = 0;
    while (style < 3 && !m_options.m_bOutput[style])
        ++style;
    const Vector* ends[4][2] = {{&m_correctedPoint, &m_closestPoint},
                                {&m_closestPoint, &m_correctedPoint},
                                {&m_livePoint, &m_offsetNominal},
                                {&m_offsetNominal, &m_livePoint}};
    tail = *ends[style][0];
    head = *ends[style][1];
    std::fill(states, states + 4, m_bToleranceOn ? (m_bOutOfTolerance ? 0 : 1) : -1);
    return true;
}

void WatchObjects::EditProjectionOptions()
{
    m_options.EditOptions();
    Refresh();
}

template <class Gone> void WatchObjects::DropObjects(Gone gone)
{
    for (BKWObArray<BlobRef>* list : {&m_surfaces, &m_objects})
        for (unsigned long i = list->GetSize(); i-- > 0;)
            if (gone(*list->GetAt(i)))
                list->DeleteAt(i);
    if (m_surfaces.GetSize() == 0)
        m_bHasSurfaces = 0;
}

bool WatchObjects::OnReportingFrameRemoved(const CollectionRef& removed)
{
    DropObjects([&removed](BlobRef& object) { return object.AdjustForRemovedCollection(removed); });
    return WatchItem::OnReportingFrameRemoved(removed);
}

bool WatchObjects::OnReportingFrameObjectRemoved(const BlobRef& removed)
{
    DropObjects([&removed](BlobRef& object) { return object.AdjustForRemovedItem(removed); });
    return WatchItem::OnReportingFrameObjectRemoved(removed);
}

void WatchObjects::RedirectReportingFrame(const BlobRef& from, const BlobRef& to)
{
    for (BKWObArray<BlobRef>* list : {&m_surfaces, &m_objects})
        for (unsigned long i = 0; i < list->GetSize(); ++i)
            list->GetAt(i)->Replace(from, to);
    WatchItem::RedirectReportingFrame(from, to);
}

void WatchObjects::ConvertReferences(MergeHelper& tables)
{
    for (BKWObArray<BlobRef>* list : {&m_surfaces, &m_objects})
        for (unsigned long i = 0; i < list->GetSize(); ++i)
            tables.ConvertCollectionRef(*list->GetAt(i));
    WatchItem::ConvertReferences(tables);
}

bool WatchObjects::AllLinesOrCurves(const CollectionArray& database, const BKWObArray<BlobRef>& objects)
{
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        const Blob* object = database.IsValidBlobRef(objects[i]) ? database.GetBlob(objects[i]) : nullptr;
        if (!object || !(object->IsKindOf(RUNTIME_CLASS(Line)) || object->IsKindOf(RUNTIME_CLASS(BSCurve))))
            return false;
    }
    return true;
}

void WatchObjects::UseZeroOffset(SurfProjOpts& options)
{
    options.m_bOverrideTargetValue = 1;
    options.m_dOverrideValue = 0.0;
}
