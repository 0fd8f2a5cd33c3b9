#pragma once
// The feature-of-size answers of a notch or slot, read from its nominal and fitted shape
// (GetNominalGeometry, GetFittedGeometry: a CNotch or a CClosedSlot) and its internal flag.

#include "gdtengine/features/ShapeAxes.h"
#include "gdtengine/features/SlotSizes.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/SupportInterfaces.h"

namespace GDTAnalysis
{

// Which size tolerances the datum shift walks: both kinds, or the width tolerances alone.
enum class SlotShiftSizes { WidthAndLength, WidthOnly };

template <class Owner, SlotShiftSizes ShiftSizes = SlotShiftSizes::WidthAndLength>
class CSlotFeatureOfSize : public IGDTFeatureOfSize
{
public:
    // Nominal length (`kind` non-zero) or width; error 9 without a nominal shape.
    bool GetNominalSize(double* size, int kind, double) override
    {
        const auto nominal = Self().GetNominalGeometry();
        if (!nominal.IsValid())
            return Refuse(ErrorCodes::NoNominalDefinition, Self());
        *size = kind ? nominal.GetLength() : nominal.GetWidth();
        return true;
    }
    // From the first width tolerance: an internal feature's MMC is its lower limit; errors 17, 18.
    bool GetMMCSize(double* size, int, double) override { return MaterialSize(true, *size); }
    bool GetLMCSize(double* size, int, double) override { return MaterialSize(false, *size); }
    // The smaller of the width and length bonuses; error 18 without both size tolerances.
    bool GetBonusTolerance(int materialCondition, double* bonus, bool, double) override
    {
        return Bonus(materialCondition, *bonus, nullptr, false, false);
    }
    // The bonus plus the smallest position tolerance with the same datums as `tolerance`.
    bool GetDatumShift(IGDTWithDatums* tolerance, bool sameDatumsOnly, int materialCondition, double* shift) override
    {
        return Bonus(materialCondition, *shift, tolerance, sameDatumsOnly, ShiftSizes == SlotShiftSizes::WidthOnly);
    }

    // The actual width or length (between the end arcs' centres when asked); false without an
    // actual shape.
    bool ActualSize(bool length, bool toArcCentres, double& value)
    {
        const auto actual = Self().GetFittedGeometry();
        if (!actual.IsValid())
            return false;
        value = !length ? actual.GetWidth() : actual.GetLength() - (toArcCentres ? ArcCentreInset(actual) : 0.0);
        return true;
    }

private:
    Owner& Self() { return static_cast<Owner&>(*this); }

    bool MaterialSize(bool mmc, double& size)
    {
        double nominalWidth = 0.0;
        return GetNominalSize(&nominalWidth, 0, 0.0) &&
               SlotMaterialSize(Self(), Self().IsInternal(), nominalWidth, mmc, size);
    }

    // Writes `out` only when the bonus is found.
    bool Bonus(int condition, double& out, IGDTWithDatums* related, bool exact, bool widthOnly)
    {
        const auto nominal = Self().GetNominalGeometry(), actual = Self().GetFittedGeometry();
        if (!actual.IsValid())
            return false;
        const SlotSizeFacts sizes{Self(),           Self().IsInternal(), nominal.GetWidth(), nominal.GetLength(),
                                  actual.GetWidth(), actual.GetLength(), widthOnly};
        double value = 0.0;
        if (!SlotBonus(sizes, condition, value, related, exact))
            return false;
        out = value;
        return true;
    }
};
} // namespace GDTAnalysis
