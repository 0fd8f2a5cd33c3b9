/*
 * Keeps the heads reported by the interface program in job units and sends heads, drawing lists
 * and alignment tools out as packets. Outgoing lengths are in inches: the heads are scaled in a
 * copy, while a projection list is converted in the caller's own items. Drawing and calibration
 * sends need a connected interface and return 1 or 0. The answer comes back separately through
 * OnProjectorPacket, which passes it to the instruments of the job.
 */
#include "instruments/devices/projector/LaserProjector.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/projector/PaintMeasurementsWithLaserProjectorWrapper.h"
#include "instruments/devices/xyz/XyzShot.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "olmarek/packets/VXIPProjector.h"
#include "olmarek/packets/VXIPProjectorCAL.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_SERIAL(LaserProjector, Instrument, 0)

namespace
{
constexpr BYTE kProjectorVersion = 1;
} // namespace

void LaserProjector::Serialize(CArchive& ar)
{
    Instrument::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kProjectorVersion;
        m_heads.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    // The heads are cleared before the version is tested, so a version 0 record leaves none behind
    // from earlier use of the object.
    m_heads.DeleteAll();
    if (version >= 1)
        m_heads.Serialize(ar);
}

void LaserProjector::ShowProperties()
{
    AfxMessageBox(BKWLang.Get("No properties available for this instrument type.\nThe interface will control the "
                              "location, etc of the projectors."));
}

// A hidden projector adds nothing unless force is set. With heads, the box grows around each
// head's position only, and the base placement is left out.
void LaserProjector::GetExtents(const Transform& transform, Vector& minimum, Vector& maximum, bool force)
{
    if (!force && !IsShown())
        return;
    if (!m_heads.GetSize()) {
        Instrument::GetExtents(transform, minimum, maximum, force);
        return;
    }
    for (unsigned long i = 0; i < m_heads.GetSize(); ++i)
        GrowExtentsAround(transform * m_heads.GetAt(i)->m_transform.GetTranslation(), minimum, maximum);
}

void LaserProjector::SetNetworkElements(const VXIPNetworkElementList& elements)
{
    m_heads.Copy(elements);
    if (CTDoc* document = GetDocument())
        document->DeferViewUpdate();
}

Measurement* LaserProjector::MakeMeasurementToPoint(const Vector& point)
{
    Measurement* record = NewMeasurement();
    record->SetToPoint(point);
    return record;
}

Measurement* LaserProjector::NewMeasurement()
{
    auto* record = new XyzShot;
    record->SetInstrument(this);
    return record;
}

VXIPMeasData* LaserProjector::NewMeasData()
{
    return new VXIPMeasDataXYZ;
}

void LaserProjector::SendNetworkElements()
{
    // Scaling works on a copy because m_heads must stay in job units. In a millimetre job a head
    // 254 from the origin is sent as 10; without a document the factor is 1.0.
    VXIPNetworkElementList heads(m_heads);
    CTDoc* document = GetDocument();
    heads.ScaleLengths(document ? document->UnitsToInchesFactor() : 1.0);
    GetQuickSock().SendPacket(heads);
}

void LaserProjector::PlaceModelAt(const Transform& pose)
{
    // Both model parts take the same pose, so they move as one.
    SetModelPartTransform(0, pose);
    SetModelPartTransform(1, pose);
}

void LaserProjector::UpdateModelPose()
{
    PlaceModelAt(m_placement);
}

bool LaserProjector::ScaleLengths(double factor)
{
    const bool scaled = Instrument::ScaleLengths(factor);
    // The heads are kept outside the base class's data, so they need their own scaling when the
    // job's units change; the result is still the base class's alone.
    m_heads.ScaleLengths(factor);
    return scaled;
}

int LaserProjector::SendProjectionList(BKWObArray<ProjectorCommandItem>& items)
{
    // Tested before the conversion, because that rewrites the caller's items: a refused call must
    // leave them in job units. Sending the same items again has to go through
    // SendConvertedProjectionList, or they would be converted twice.
    if (!IsInterfaceConnected())
        return 0;
    if (const CTDoc* document = GetDocument())
        document->ConvertProjectionPointsToInches(items);
    return SendConvertedProjectionList(items);
}

int LaserProjector::SendConvertedProjectionList(const BKWObArray<ProjectorCommandItem>& items)
{
    if (!IsInterfaceConnected())
        return 0;
    VXIPProjector packet;
    // The packet only borrows the items for the send; Release takes them back before the packet is
    // destroyed, whether or not the send worked.
    packet.Lend(items);
    const int sent = GetQuickSock().SendPacket(packet);
    packet.Release();
    return sent ? 1 : 0;
}

int LaserProjector::SendProjectorCalibration(const BKWObArray<ProjectorToolCal>& tools)
{
    if (!IsInterfaceConnected())
        return 0;
    VXIPProjectorCAL packet;
    packet.Lend(tools);
    const int sent = GetQuickSock().SendPacket(packet);
    packet.Release();
    return sent ? 1 : 0;
}

// The packet's content is not used; its arrival is the signal. References are collected first and
// resolved one by one, and those that give no instrument are skipped.
void LaserProjector::OnProjectorPacket(const VXIPProjector&)
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    BKWObArray<InstrumentRef> instruments;
    database.GetAllInstrumentRefs(instruments);
    const InstrumentRef self = GetRef();
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        if (Instrument* instrument = database.GetInstrument(instruments[i]))
            instrument->NotifyProjectorAnswered(self);
}
