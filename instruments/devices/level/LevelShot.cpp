/*
 * Keeps one height reading for a level: computes it from a point, stores it, lets the user edit it
 * and reports it. Simulation works on two values: SaveReading sets the current elevation aside,
 * PerturbReading replaces the current one with that copy plus noise, and RestoreReading puts the
 * copy back. SaveReading therefore has to run before the other two.
 */
#include "instruments/devices/level/LevelShot.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "instruments/Instrument.h"
#include "instruments/devices/level/DLevelShot.h"
#include "instruments/devices/level/DigitalLevel.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/RandomDataGenerator.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(LevelShot, Measurement, 0)

void LevelShot::Serialize(CArchive& ar)
{
    // Reading must follow the order of writing: base record, version byte, elevation. The saved
    // elevation is not stored.
    Measurement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_elevation;
        return;
    }
    BYTE version;
    ar >> version >> m_elevation;
}

void LevelShot::SetToPoint(const Vector& point)
{
    if (!m_instrument)
        return;
    // The point goes into the level's frame before its z is taken: a local z of 10 with scale
    // factor 2 gives elevation 5.
    const Vector local = m_instrument->GetPlacement().GetInverse() * point;
    m_elevation = local.z / m_instrument->GetScaleFactor();
}

void LevelShot::CopyFrom(const Measurement& other)
{
    Measurement::CopyFrom(other);
    if (const auto* level = DYNAMIC_DOWNCAST(LevelShot, &other))
        m_elevation = level->m_elevation;
}

bool LevelShot::Edit()
{
    const double before = m_elevation;
    const bool wasActive = IsActive();
    DLevelShot dialog;
    GetDetailLines(dialog.m_detailLines);
    dialog.m_active = wasActive ? 1 : 0;
    dialog.m_elevation = before;
    DlgFontCode::PreModalWithFont(&dialog, DLevelShot::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    SetActive(dialog.m_active != 0);
    m_elevation = dialog.m_elevation;
    // The field reads back what it showed: an untouched value is no change.
    return IsActive() != wasActive || prec(m_elevation, 8) != RoundToDisplayPrecision(before);
}

void LevelShot::ScaleLengths(double factor)
{
    Measurement::ScaleLengths(factor);
    m_elevation *= factor;
    // The saved copy is scaled too, or a later RestoreReading would bring back a height at the old
    // scale.
    m_savedElevation *= factor;
}

void LevelShot::SaveReading()
{
    m_savedElevation = m_elevation;
}

void LevelShot::PerturbReading()
{
    static RandomDataGenerator unbound;
    CTDoc* document = GetDocument();
    RandomDataGenerator& random = document ? document->GetRandomGenerator() : unbound;
    const auto* owner = DYNAMIC_DOWNCAST(DigitalLevel, m_instrument);
    const double sigma = owner ? owner->GetElevationUncertainty() : 0.0;
    // The noise is added to the saved elevation, so repeated draws do not pile up. Without a
    // DigitalLevel as owner sigma is 0 and the saved value comes back.
    m_elevation = m_savedElevation + random.GaussianRandom() * sigma;
}

void LevelShot::RestoreReading()
{
    m_elevation = m_savedElevation;
}

void LevelShot::GetListText(CString& text) const
{
    text.AppendFormat("%s%f", BKWLang.Get("Elevation=").GetString(), m_elevation);
    Measurement::GetListText(text);
}

void LevelShot::GetReportFields(double values[3], CString& time, CString& user, CString& active, int& xyz) const
{
    values[0] = 0.0;
    values[1] = 0.0;
    values[2] = m_elevation;
    time = GetTimeText();
    user = GetUser();
    active = BKWLang.Get(IsActive() ? "Yes" : "No");
    xyz = 1;
}
