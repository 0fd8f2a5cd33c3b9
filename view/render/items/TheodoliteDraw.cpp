// Theodolite and EDMTheodolite: the rays of the live reading and of the stored records, and the polar
// ray that draws each of them.
#include "instruments/devices/theo/Theodolite.h"

#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/display/ShotGraphicsOptions.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/theo/EDMShot.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "instruments/devices/theo/TheoShot.h"
#include "objects/Target.h"

namespace
{

void SetTheodoliteLineColor(COLORREF color)
{
    glColor3ub(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

// Emits just the two end points, so a glBegin(GL_LINES) must be open around the call. The same
// holds for DrawObservations, which opens none itself.
void Instrument::DrawPolarRay(double horizontal, double vertical, double length)
{
    // A negative length means that none is known; the document's default length is used, or 200
    // without a document.
    if (length < 0.0) {
        const CTDoc* document = GetDocument();
        length = document ? document->m_pShotGraphics->m_dDefaultLength : 200.0;
    }
    const Vector from = m_placement.GetTranslation();
    // The horizontal angle is reversed in sense before the polar conversion: a reading of 90 goes
    // in as 270.
    const Vector to = m_placement * Vector::RTPtoXYZ(length, 360.0 - horizontal, vertical);
    glVertex3d(from.x, from.y, from.z);
    glVertex3d(to.x, to.y, to.z);
}

// A stored record reaches as far as its computed target. A live reading, an invalid target
// reference or a target not yet computed returns -1, which DrawPolarRay turns into the default
// length.
double Theodolite::DrawnRayLength(const Measurement& record, bool live) const
{
    const CTDoc* document = GetDocument();
    if (live || !document)
        return -1.0;
    CollectionArray& database = const_cast<CTDoc*>(document)->GetDatabase();
    if (!database.IsValidTargetRef(record.GetTargetRef()))
        return -1.0;
    const Target& point = *database.GetTarget(record.GetTargetRef());
    return point.IsComputed() ? point.GetPosition()->Distance(m_placement.GetTranslation()) : -1.0;
}

// The shot carries its own distance, so live and stored records are treated alike and no target is
// looked up.
double EDMTheodolite::DrawnRayLength(const Measurement& record, bool) const
{
    auto* shot = DYNAMIC_DOWNCAST(EDMShot, &record);
    return shot ? shot->GetDistance() : -1.0;
}

void Theodolite::DrawObservations()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    const ShotGraphicsOptions& options = *document->m_pShotGraphics;
    // The live ray is drawn before the record checks, so it shows even when nothing is stored.
    if (HasReadingArrived()) {
        if (const TheoShot* live = LiveShot()) {
            SetTheodoliteLineColor(options.m_currentColor);
            DrawPolarRay(live->GetHorizontal(), live->GetVertical(), DrawnRayLength(*live, true));
        }
    }
    const InstrumentMeasurementArray& records = GetMeasurements();
    // Record 0 is never drawn, so fewer than two records leave nothing to do.
    if (records.GetSize() < 2)
        return;
    unsigned long first = 1;
    if (options.IsLastShotOnly()) {
        if (!IsInterfaceConnected())
            return;
        // Of five records only index 4 is drawn here, against 1 to 4 without the option.
        first = records.GetSize() - 1;
    }
    for (unsigned long i = first; i < records.GetSize(); ++i) {
        // Records that are not TheoShot objects come back null and are skipped.
        auto* shot = DYNAMIC_DOWNCAST(TheoShot, records.GetAt(i));
        if (!shot || !shot->GetDrawMe())
            continue;
        if ((options.IsActiveOnly() && !shot->IsActive()) || (options.IsInactiveOnly() && shot->IsActive()))
            continue;
        SetTheodoliteLineColor(shot->IsActive() ? options.m_activeColor : options.m_inactiveColor);
        DrawPolarRay(shot->GetHorizontal(), shot->GetVertical(), DrawnRayLength(*shot, false));
    }
}
