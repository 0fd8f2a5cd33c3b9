/*
 * Holds one measured point as a Cartesian reading and moves it between the archive, measurement
 * packets, the edit dialog and report text. Packets carry inches, so FillMeasData divides by the
 * same factor that SetFromMeasData multiplies by. Serializing, copying, scaling and packet input
 * run the Measurement version first and then treat m_reading, so the shared fields and the reading
 * stay in step.
 */
#include "instruments/devices/xyz/XyzShot.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "instruments/Instrument.h"
#include "instruments/devices/DEDMTheoShot.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(XyzShot, Measurement, 0)

void XyzShot::Serialize(CArchive& ar)
{
    Measurement::Serialize(ar);
    if (ar.IsStoring()) {
        // Loading must consume this byte although its value selects nothing, because the reading
        // starts right after it.
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_reading.Serialize(ar);
}

// Without a document the factor is 1 and lengths pass unchanged. With a factor of 25.4, a reading
// of 50.8 is packed as 2.
double XyzShot::InchesToUnits() const
{
    CTDoc* document = GetDocument();
    return document ? document->InchesToUnitsFactor() : 1.0;
}

void XyzShot::SetToPoint(const Vector& point)
{
    // Without an instrument there is no placement to invert, so the old reading stays.
    if (!m_instrument)
        return;
    m_reading = m_instrument->GetPlacement().GetInverse() * point / m_instrument->GetScaleFactor();
}

void XyzShot::FillMeasData(VXIPMeasData& data) const
{
    if (auto* xyz = DYNAMIC_DOWNCAST(VXIPMeasDataXYZ, &data))
        xyz->m_point = m_reading / InchesToUnits();
}

void XyzShot::SetFromMeasData(const VXIPMeasData& data)
{
    Measurement::SetFromMeasData(data);
    if (auto* xyz = DYNAMIC_DOWNCAST(VXIPMeasDataXYZ, &data)) {
        m_reading = xyz->m_point * InchesToUnits();
        m_reading.Debug("XyzShot reading");
    }
}

namespace
{
double RoundTo8Decimals(double value)
{
    return std::round(value * 1e8) / 1e8;
}
} // namespace

bool XyzShot::Edit()
{
    // The old values are kept because the reading and the flags are overwritten before they are
    // compared.
    const double before[3] = {m_reading.x, m_reading.y, m_reading.z};
    const bool wasActive = IsActive();
    const bool wasDrawn = GetDrawMe();
    DEDMTheoShot dialog;
    dialog.m_label1 = "X";
    dialog.m_label2 = "Y";
    dialog.m_label3 = "Z";
    GetDetailLines(dialog.m_detailLines);
    dialog.m_active = wasActive ? 1 : 0;
    dialog.m_drawMe = wasDrawn ? 1 : 0;
    dialog.m_radialOffset = GetRadialOffset();
    dialog.m_planarOffset = GetPlanarOffset();
    dialog.m_value1 = before[0];
    dialog.m_value2 = before[1];
    dialog.m_value3 = before[2];
    if (dialog.DoModal() != IDOK)
        return false;

    SetActive(dialog.m_active != 0);
    SetOffsets(dialog.m_planarOffset, dialog.m_radialOffset);
    SetDrawMe(dialog.m_drawMe != 0);
    m_reading = Vector(dialog.m_value1, dialog.m_value2, dialog.m_value3);
    // A value shown and returned unchanged does not count as a change.
    const double after[3] = {m_reading.x, m_reading.y, m_reading.z};
    bool moved = false;
    for (int i = 0; i < 3 && !moved; ++i)
        moved = RoundTo8Decimals(after[i]) != RoundToDisplayPrecision(before[i]);
    if (IsActive() != wasActive || moved)
        return true;
    // A change of the drawn flag alone needs a redraw but no recomputing, and the redraw matters
    // only while the document shows instrument shots.
    CTDoc* document = GetDocument();
    if (GetDrawMe() != wasDrawn && document && document->m_bShowInstrumentShots)
        document->UpdateView();
    return false;
}

void XyzShot::CopyFrom(const Measurement& other)
{
    Measurement::CopyFrom(other);
    // Copying from another kind of measurement takes over the shared part only and keeps this
    // reading.
    if (auto* xyz = DYNAMIC_DOWNCAST(XyzShot, &other))
        m_reading = xyz->m_reading;
}

void XyzShot::ScaleLengths(double factor)
{
    Measurement::ScaleLengths(factor);
    m_reading *= factor;
}

void XyzShot::GetListText(CString& text) const
{
    text.AppendFormat("%s%f  %s%f  %s%f", BKWLang.Get("X="), m_reading.x, BKWLang.Get("Y="), m_reading.y,
                      BKWLang.Get("Z="), m_reading.z);
    Measurement::GetListText(text);
}

void XyzShot::GetReportFields(double values[3], CString& time, CString& user, CString& active, int& xyz) const
{
    values[0] = m_reading.x;
    values[1] = m_reading.y;
    values[2] = m_reading.z;
    time = GetTimeText();
    user = m_user;
    active = BKWLang.Get(IsActive() ? "Yes" : "No");
    xyz = 1;
}
