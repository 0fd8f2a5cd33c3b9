#include "instruments/ContextSensitiveMeasurementWrapper.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Perimeter.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/packets/VXIPContextSensitiveMeasurement.h"
#include "olmarek/packets/VXIPGeomCircle.h"

namespace
{

// Multi-measure of a vector group asked for by the program: actual to nominal, no projection onto the
// normal, 90 degrees skip angle, no limits, no waiting plan step.
constexpr double kSkipAngle = 90.0;

} // namespace

void ContextSensitiveMeasurementWrapper::OnObjectSelected(DatabaseItem* item)
{
    m_currentObject = nullptr;
    if (!m_enabled || !item || !m_instrument.IsInterfaceConnected())
        return;
    VXIPContextSensitiveMeasurement packet;
    packet.m_className = item->GetRuntimeClass()->m_lpszClassName;
    if (auto* perimeter = dynamic_cast<Perimeter*>(item))
        packet.m_className += perimeter->IsClosed() ? " CLOSED" : " OPEN";
    if (auto* object = dynamic_cast<Blob*>(item))
        packet.m_objectName = object->GetFullName();
    // Only objects are kept: the job announces their removal (OnItemDeleting), and no other kind is
    // ever measured; a point held here could go without a word and leave the pointer dangling.
    if (m_instrument.GetQuickSock().SendPacket(packet) && dynamic_cast<Blob*>(item))
        m_currentObject = item;
}

void ContextSensitiveMeasurementWrapper::OnItemDeleting(const DatabaseItem* item)
{
    if (!item || item != m_currentObject)
        return;
    m_currentObject = nullptr;
    VXIPContextSensitiveMeasurement nothing;
    m_instrument.GetQuickSock().SendPacket(nothing);
}

void ContextSensitiveMeasurementWrapper::OnPacket(const VXIPContextSensitiveMeasurement& packet)
{
    if (packet.m_request == 0) {
        m_enabled = packet.m_enable ? 1 : 0;
        if (!m_enabled)
            m_currentObject = nullptr;
        return;
    }
    if (m_currentObject)
        MeasureCurrentObject(packet.m_perPoint != 0);
}

void ContextSensitiveMeasurementWrapper::MeasureCurrentObject(bool perPoint)
{
    CTDoc* document = m_instrument.GetDocument();
    if (!document)
        return;
    Collection* active = document->GetDatabase().GetActiveCollection();
    if (auto* group = dynamic_cast<Container*>(m_currentObject)) {
        if (!active)
            return;
        const CString name = active->GetBlobs().MakeUniqueGroupName(group->GetName() + "_measured", TRUE);
        if (perPoint) {
            const int underscore = name.ReverseFind('_');
            const CString suffix = underscore >= 0 ? name.Mid(underscore) : CString();
            BKWObArray<TargetRef> points;
            group->GetTargets().GetTargetRefs(points);
            m_instrument.SendMeasGroup(points, suffix, CString(), 0.0, 0.0);
        } else {
            document->StartStreamAutoMeasure(m_instrument.GetRef(), group->GetRef(), name);
        }
    } else if (auto* vectors = dynamic_cast<VectorContainer*>(m_currentObject)) {
        if (!active)
            return;
        const CString name =
            active->GetBlobs().MakeUniqueName(vectors->GetName() + "_measured", RUNTIME_CLASS(VectorContainer), TRUE);
        document->StartMultiMeasure(vectors->GetRef(), m_instrument.GetRef(), name, true, false, kSkipAngle, 0.0, 0.0,
                                    -1, nullptr);
    } else if (auto* perimeter = dynamic_cast<Perimeter*>(m_currentObject)) {
        m_instrument.GetQuickSock().SendScanPerimeter(perimeter, nullptr, nullptr, nullptr);
    } else if (auto* circle = dynamic_cast<Circle*>(m_currentObject)) {
        const double toInches = document->UnitsToInchesFactor();
        VXIPGeomCircle packet;
        packet.m_name = circle->GetName();
        packet.m_transform = m_instrument.GetPlacement().GetInverse() * circle->GetTransform();
        packet.m_transform.Scale(toInches);
        packet.m_radius = circle->m_radius * toInches;
        m_instrument.GetQuickSock().SendPacket(packet);
    }
}
