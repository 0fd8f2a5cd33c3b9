/*
 * Archives and copies the option sets of the chart kinds. A derived set stores the base part
 * first, then a version byte and any fields of its own. Clone makes an object of its own class and
 * fills it through CopyFrom.
 */
#include "reports/charts/WiggleOpt.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(WiggleOpt, CObject, 0)
IMPLEMENT_SERIAL(WiggleOptIndivXMovingR, WiggleOpt, 0)
IMPLEMENT_SERIAL(WiggleOptBullseye, WiggleOpt, 0)
IMPLEMENT_SERIAL(WiggleOptRun, WiggleOpt, 0)

namespace
{
// The version byte that opens every part of an option set; read back and not used.
void SerializeOptionVersion(CArchive& ar)
{
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
}
} // namespace

void WiggleOpt::Serialize(CArchive& ar)
{
    SerializeOptionVersion(ar);
    // Both chains name the x axis label before the y axis label, the reverse of their declaration;
    // changing one chain alone would shift the fields read after it.
    if (ar.IsStoring()) {
        ar << name << title << subtitle << rainbowColoring << showControlLimits << controlLimitOrdinate << lowLimitOn
           << lowLimit << highLimitOn << highLimit << xAxisLabel << yAxisLabel;
    } else {
        ar >> name >> title >> subtitle >> rainbowColoring >> showControlLimits >> controlLimitOrdinate >>
            lowLimitOn >> lowLimit >> highLimitOn >> highLimit >> xAxisLabel >> yAxisLabel;
    }
    notes.Serialize(ar);
}

bool WiggleOpt::DrawChart(const WiggleData&, CWnd&)
{
    return false;
}

void WiggleOpt::EditOptions(Wiggle&) {}

void WiggleOpt::CopyFrom(const WiggleOpt& other)
{
    // A field added to the class has to be added here too, or clones keep its default.
    name = other.name;
    title = other.title;
    subtitle = other.subtitle;
    // Append keeps what is already there, so the old notes go first. The source must be another
    // object, since its notes are read after these are cleared.
    notes.RemoveAll();
    notes.Append(other.notes);
    yAxisLabel = other.yAxisLabel;
    xAxisLabel = other.xAxisLabel;
    rainbowColoring = other.rainbowColoring;
    showControlLimits = other.showControlLimits;
    controlLimitOrdinate = other.controlLimitOrdinate;
    lowLimitOn = other.lowLimitOn;
    lowLimit = other.lowLimit;
    highLimitOn = other.highLimitOn;
    highLimit = other.highLimit;
}

void WiggleOptIndivXMovingR::Serialize(CArchive& ar)
{
    WiggleOpt::Serialize(ar);
    SerializeOptionVersion(ar);
}

WiggleOpt* WiggleOptIndivXMovingR::Clone() const
{
    auto* copy = new WiggleOptIndivXMovingR;
    copy->CopyFrom(*this);
    return copy;
}

WiggleOptBullseye::WiggleOptBullseye()
{
    // These replace the base defaults of -1 and 1; both limits still start switched off.
    lowLimit = 1.0;
    highLimit = 5.0;
}

void WiggleOptBullseye::Serialize(CArchive& ar)
{
    WiggleOpt::Serialize(ar);
    SerializeOptionVersion(ar);
    if (ar.IsStoring())
        ar << manualScale << scaleRadius << manualOrigin;
    else
        ar >> manualScale >> scaleRadius >> manualOrigin;
    origin.Serialize(ar);
}

WiggleOpt* WiggleOptBullseye::Clone() const
{
    auto* copy = new WiggleOptBullseye;
    copy->CopyFrom(*this);
    return copy;
}

void WiggleOptBullseye::CopyFrom(const WiggleOptBullseye& other)
{
    // CopyFrom is not virtual: this overload is chosen by the argument's static type, and a call
    // through a WiggleOpt copies the shared fields alone.
    WiggleOpt::CopyFrom(other);
    manualScale = other.manualScale;
    scaleRadius = other.scaleRadius;
    manualOrigin = other.manualOrigin;
    origin = other.origin;
}

void WiggleOptRun::Serialize(CArchive& ar)
{
    WiggleOpt::Serialize(ar);
    // The kind has no fields of its own, but its version byte is in the archive and must be read.
    SerializeOptionVersion(ar);
}

WiggleOpt* WiggleOptRun::Clone() const
{
    auto* copy = new WiggleOptRun;
    copy->CopyFrom(*this);
    return copy;
}
