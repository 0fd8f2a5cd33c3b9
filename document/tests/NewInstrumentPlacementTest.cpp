// Where a new instrument stands when it is added without a placement.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "objects/Frame.h"

#include <gtest/gtest.h>

namespace new_instrument_placement_test
{

class NewInstrumentPlacement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        doc.m_nUnits = 4; // inches
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    void AddInstrumentAt(const Vector& position, Collection* collection = nullptr)
    {
        auto* instrument = new Instrument;
        Transform placement;
        placement.SetTranslation(position);
        instrument->SetPlacement(placement);
        (collection ? *collection : *doc.GetDatabase().GetActiveCollection()).GetInstruments().Add(instrument);
    }

    // A working frame at (10, 20, 30) turned 90 degrees about Z.
    Transform UseTurnedWorkingFrame()
    {
        Transform working;
        working.SetRotation(Vector(0, 0, 90));
        working.SetTranslation(Vector(10, 20, 30));
        auto* frame = new Frame;
        frame->SetTransform(working);
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(frame);
        EXPECT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
        return working;
    }

    static void ExpectRotation(const Transform& actual, const Transform& expected)
    {
        for (const Vector& axis : {Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1)})
            EXPECT_LT(actual.MultiplyRot(axis).Distance(expected.MultiplyRot(axis)), 1e-9);
    }

    CTDoc doc;
};

TEST_F(NewInstrumentPlacement, TheFirstInstrumentStandsOneSpacingAlongTheAxis)
{
    struct Case
    {
        int axis;
        double spacing;
        int units;
        Vector position;
    };
    const Case cases[] = {
        {1, 20.0, 4, {0, 20, 0}},   // Y, inches
        {2, -1.0, 4, {0, 0, 50}},   // a negative spacing means 50
        {0, 50.0, 2, {1270, 0, 0}}, // millimetres
    };
    for (const Case& c : cases) {
        doc.m_nUnits = BYTE(c.units);
        const Transform placement = doc.ComputeNewInstrumentPlacement(false, c.axis, c.spacing);
        EXPECT_LT(placement.GetTranslation().Distance(c.position), 1e-9) << c.axis;
        ExpectRotation(placement, Transform());
    }
    // In the working frame: the position is mapped and the rotation is the frame's.
    doc.m_nUnits = 4;
    const Transform working = UseTurnedWorkingFrame();
    const Transform placement = doc.ComputeNewInstrumentPlacement(true, 0, 50.0);
    EXPECT_LT(placement.GetTranslation().Distance(Vector(10, 70, 30)), 1e-9);
    ExpectRotation(placement, working);
}

TEST_F(NewInstrumentPlacement, LaterInstrumentsTakeTheFirstStepTenInchesClearOfEveryInstrument)
{
    // Instruments at X = 50 and X = 100, one of them in another collection.
    AddInstrumentAt(Vector(50, 0, 0));
    auto* other = new Collection;
    other->SetName("B");
    doc.GetDatabase().AddCollection(other);
    AddInstrumentAt(Vector(100, 0, 0), other);
    EXPECT_LT(doc.ComputeNewInstrumentPlacement(false, 0, 50.0).GetTranslation().Distance(Vector(150, 0, 0)), 1e-9);
    // 52 is within ten inches of 50 and 104 of 100: 156 is the first clear step.
    EXPECT_LT(doc.ComputeNewInstrumentPlacement(false, 0, 52.0).GetTranslation().Distance(Vector(156, 0, 0)), 1e-9);
    // Exactly ten inches away counts as clear: 110 for a spacing of 55.
    EXPECT_LT(doc.ComputeNewInstrumentPlacement(false, 0, 55.0).GetTranslation().Distance(Vector(110, 0, 0)), 1e-9);
    // Along Y nothing is in the way of the first step.
    EXPECT_LT(doc.ComputeNewInstrumentPlacement(false, 1, 50.0).GetTranslation().Distance(Vector(0, 50, 0)), 1e-9);
}

TEST_F(NewInstrumentPlacement, WithInstrumentsTheRotationIsTheWorkingFramesAndNoSpacingMeansTheOrigin)
{
    AddInstrumentAt(Vector(0, 0, 0));
    const Transform working = UseTurnedWorkingFrame();
    const Transform unmapped = doc.ComputeNewInstrumentPlacement(false, 0, 50.0);
    EXPECT_LT(unmapped.GetTranslation().Distance(Vector(50, 0, 0)), 1e-9);
    ExpectRotation(unmapped, working);
    const Transform still = doc.ComputeNewInstrumentPlacement(true, 0, 0.0);
    EXPECT_LT(still.GetTranslation().Distance(Vector(0, 0, 0)), 1e-9);
    ExpectRotation(still, working);
}

} // namespace new_instrument_placement_test
