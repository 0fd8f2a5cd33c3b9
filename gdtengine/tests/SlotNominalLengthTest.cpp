// The length support's nominal length of notches and slots: overall, or between the centres of
// rounded ends.
#include "gdtengine/features/ClosedSlotFeature.h"
#include "gdtengine/features/CompoundClosedSlotFeature.h"
#include "gdtengine/features/CompoundNotchFeature.h"
#include "gdtengine/features/NotchFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/DimensionSupports.h"

#include <gtest/gtest.h>

using namespace GDTAnalysis;

namespace SlotNominalLengthCases
{
namespace
{
// The kind is passed straight to GetNominalLength; value is what the out parameter must hold
// afterwards, which is 0.0 in the rows that are not answered.
struct Case
{
    int shape;
    int kind;
    bool answered;
    double value;
};

// A shape 40 long and 10 wide: rounded ends (0), square ends (1), an unknown shape (2).
const Case kNotchCases[] = {{0, 0, true, 40.0}, {0, 1, true, 35.0}, {1, 0, true, 40.0}, {1, 1, true, 40.0},
                            {2, 0, true, 40.0}, {2, 1, false, 0.0}, {0, 2, false, 0.0}, {1, -1, false, 0.0}};
// Differs from the notch table in one row: a rounded slot loses half the width at both ends, 40 -
// 2 * 5 = 30, while a notch loses it once, 40 - 5 = 35.
const Case kSlotCases[] = {{0, 0, true, 40.0}, {0, 1, true, 30.0}, {1, 0, true, 40.0}, {1, 1, true, 40.0},
                           {2, 0, true, 40.0}, {2, 1, false, 0.0}, {0, 2, false, 0.0}, {1, -1, false, 0.0}};

CNotch Notch(int shape)
{
    return CNotch(shape, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 40.0, 10.0);
}

CClosedSlot Slot(int shape)
{
    return CClosedSlot(shape, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 40.0, 10.0);
}

template <class Feature, class Shape, size_t N>
void ExpectNominalLengths(const Case (&cases)[N], Shape (*make)(int), void (Feature::*set)(const Shape&))
{
    for (const Case& c : cases) {
        // A fresh feature for each row, so no nominal is carried over from the row before.
        Feature feature;
        (feature.*set)(make(c.shape));
        ISupportGDTLength* length = SupportOf<ISupportGDTLength>(&feature);
        // A fatal assertion returns from this helper only, not from the calling test, so the next
        // feature type is still tried.
        ASSERT_NE(length, nullptr);
        // Starting from -1.0 proves that a refused call really writes 0.0 and does not leave the
        // caller's value alone.
        double value = -1.0;
        EXPECT_EQ(length->GetNominalLength(c.kind, value), c.answered) << c.shape << " " << c.kind;
        EXPECT_DOUBLE_EQ(value, c.value) << c.shape << " " << c.kind;
    }
    // No nominal was set here. Kind 0, which the tables answer even for the unknown shape, is now
    // refused and the value zeroed.
    Feature invalid;
    double value = -1.0;
    EXPECT_FALSE(SupportOf<ISupportGDTLength>(&invalid)->GetNominalLength(0, value));
    EXPECT_EQ(value, 0.0);
}
} // namespace

TEST(SlotNominalLength, NotchesTakeHalfTheWidthOffRoundedEnds)
{
    CEngineContext context;
    // Declared after the context, so the scope ends before the context it refers to is destroyed.
    CEngineContext::Scope scope{context};
    ExpectNominalLengths<CGDTNotch, CNotch>(kNotchCases, Notch, &CGDTNotch::SetNominalNotch);
    ExpectNominalLengths<CGDTCompoundNotch, CNotch>(kNotchCases, Notch, &CGDTCompoundNotch::SetNominalNotch);
}

TEST(SlotNominalLength, ClosedSlotsTakeTheWholeWidthOffRoundedEnds)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    ExpectNominalLengths<CGDTClosedSlot, CClosedSlot>(kSlotCases, Slot, &CGDTClosedSlot::SetNominalSlot);
    ExpectNominalLengths<CGDTCompoundClosedSlot3D, CClosedSlot>(kSlotCases, Slot,
                                                                &CGDTCompoundClosedSlot3D::SetNominalSlot);
}
} // namespace SlotNominalLengthCases
