/*
 * Carries the three tolerances of a hole check through copying, storing, scaling and editing by
 * handing each step to the tolerance members. The copy constructor and Edit both run through
 * operator=, so a member left out there would be lost in every copy and every edit.
 */
#include "gdt/HoleTolerance.h"

#include "controls/properties/CBKWPropertyValue.h"
#include "gdt/DHoleTolerance.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(HoleTolerance, CObject, 0)

namespace
{
// Whether the value is bound to a limit or a limit's switch of the tolerance.
bool BoundTo(const CExtPropertyValue* value, const Tolerance& tolerance)
{
    // The match is by address, so a value bound to another tolerance with equal limits does not
    // count.
    if (const auto* number = dynamic_cast<const CBKWPropertyValueDouble*>(value))
        return number->GetVariable() == &tolerance.m_dHigh || number->GetVariable() == &tolerance.m_dLow;
    if (const auto* box = dynamic_cast<const CBKWPropertyValueBoolean*>(value))
        return box->GetVariable() == &tolerance.m_bHighOn || box->GetVariable() == &tolerance.m_bLowOn;
    return false;
}
} // namespace

HoleTolerance& HoleTolerance::operator=(const HoleTolerance& other)
{
    center.Copy(other.center);
    diameter.Copy(other.diameter);
    angle.Copy(other.angle);
    return *this;
}

void HoleTolerance::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        // The byte is read only to step past it; the members must load in the order they were
        // stored.
        BYTE version;
        ar >> version;
    }
    center.Serialize(ar);
    diameter.Serialize(ar);
    angle.Serialize(ar);
}

void HoleTolerance::ScaleLengths(double factor)
{
    center.Scale(factor);
    diameter.Scale(factor);
}

bool HoleTolerance::Edit()
{
    HoleTolerance copy(*this);
    DHoleTolerance dialog(copy);
    DlgFontCode::PreModalWithFont(&dialog, DHoleTolerance::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    *this = copy;
    return true;
}

UINT HoleTolerance::GetPropertyBitmap(const CExtPropertyValue* value) const
{
    // A value bound to diameter.m_dLow, for example, fails the three centre entries and gives 911.
    const std::pair<const Tolerance*, UINT> pictures[] = {
        {&center.m_tolerance[0], 912}, {&center.m_tolerance[1], 913}, {&center.m_tolerance[2], 914},
        {&diameter, 911},              {&angle, 910}};
    for (const auto& [tolerance, picture] : pictures)
        if (BoundTo(value, *tolerance))
            return picture;
    return 0;
}
