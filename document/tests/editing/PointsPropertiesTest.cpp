// Edit > Set Properties for multiple points: offsets (of the points and, when asked, of their
// measurements) and tolerances of the picked points.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DSetPointsProperties.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <functional>

namespace points_properties_test
{

using platform::UserActions;

// Checks that the properties dialog for several points writes offsets and tolerances to the picked
// points, and offsets to their measurements when that is requested. The fixture makes three points
// with one measurement each and picks the first two, leaving the third to show that unpicked
// points are untouched. Each test hands Run a script that works the dialog, and afterwards reads
// the outcome through Point and MeasurementOf.
class PointsProperties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        Collection& active = *doc.GetDatabase().GetActiveCollection();
        const BlobIndex index = active.GetBlobs().FindOrCreateGroup("G", false);
        group = static_cast<Container*>(active.GetBlobs().GetAt(index));
        instrument = new Instrument;
        active.GetInstruments().Add(instrument);
        for (int i = 0; i < 3; ++i) {
            // Yields P1, P2 and P3 at x = 0, 1 and 2.
            group->AddTarget(Vector(i, 0, 0), CString("P") + char('1' + i), 0.0);
            Target& point = *group->GetTargets().GetAt(i);
            // Starting values other than zero, and a tolerance on each point, make both an
            // unwanted write and a clearing visible later.
            point.SetOffsets(0.5, 0.25);
            point.GetTolerance().CreateTolerance();
            instrument->GetMeasurements().Add(new Measurement);
            // The measurement was appended just before, so size - 1 is its index, and point i is
            // linked to measurement i.
            point.GetMeasurementList().Add(new MeasurementRef(
                instrument->GetRef(), MeasurementIndex(int(instrument->GetMeasurements().GetSize()) - 1)));
            if (i < 2) // the third point is not picked
                doc.m_pSelection->pointPicks.Add(TargetRef(group->GetRef(), TargetIndex(i)));
        }
    }

    Target& Point(int i) { return *group->GetTargets().GetAt(i); }
    // Follows the point's first measurement reference through the database, the same link SetUp
    // created.
    Measurement& MeasurementOf(int i)
    {
        return *doc.GetDatabase().GetMeasurement(*Point(i).GetMeasurementList().GetAt(0));
    }

    // The script is queued first because the dialog is shown inside the SelectionBodies call. A
    // failed ASSERT here leaves this helper only; the calling test carries on with its own checks.
    void Run(std::function<void(DSetPointsProperties&)> script)
    {
        ui.AnswerModal<DSetPointsProperties>(std::move(script));
        SelectionBodyCall call(doc, view, SelectionMode::EditSetPropertiesForMultiplePoints);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnEditSetPropertiesForMultiplePoints", call));
        ui.VerifyAllAnswersUsed();
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    Container* group = nullptr;
    Instrument* instrument = nullptr;
};

TEST_F(PointsProperties, OffsetsGoToThePickedPointsAndTheirMeasurementsWhenAsked)
{
    Run([](DSetPointsProperties& dialog) {
        // The dialog opens blank even though both picked points already have offsets and a
        // tolerance.
        EXPECT_EQ(dialog.m_setOffsets, 0);
        EXPECT_EQ(dialog.m_setTolerances, 0);
        EXPECT_FALSE(dialog.m_tolerance.HasTolerance());
        UserActions::Click(dialog, DSetPointsProperties::IDC_SET_OFFSETS);
        UserActions::Type(dialog, DSetPointsProperties::IDC_OFFSET1, "2.5");
        UserActions::Type(dialog, DSetPointsProperties::IDC_OFFSET2, "-1");
        UserActions::Click(dialog, DSetPointsProperties::IDC_SET_MEASUREMENT_OFFSETS);
        UserActions::Click(dialog, IDOK);
    });
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Point(i).GetOffset1(), 2.5) << i;
        EXPECT_EQ(Point(i).GetOffset2(), -1.0) << i;
        // The point's first offset becomes the measurement's planar offset, and the second becomes
        // the radial one.
        EXPECT_EQ(MeasurementOf(i).GetPlanarOffset(), 2.5) << i;
        EXPECT_EQ(MeasurementOf(i).GetRadialOffset(), -1.0) << i;
        EXPECT_TRUE(Point(i).GetTolerance().HasTolerance()) << "tolerances were not asked for";
    }
    // The unpicked point keeps its 0.5, and its measurement keeps the 0.0 it started with.
    EXPECT_EQ(Point(2).GetOffset1(), 0.5);
    EXPECT_EQ(MeasurementOf(2).GetPlanarOffset(), 0.0);
}

TEST_F(PointsProperties, TolerancesWithoutADefinedOneClearTheirsAndKeepOffsetsAndMeasurements)
{
    Run([](DSetPointsProperties& dialog) {
        // No tolerance is defined in the dialog, so applying tolerances means applying "none",
        // which removes those created in SetUp.
        UserActions::Click(dialog, DSetPointsProperties::IDC_SET_TOLERANCES);
        UserActions::Click(dialog, IDOK);
    });
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Point(i).GetTolerance().HasTolerance()) << i;
        EXPECT_EQ(Point(i).GetOffset1(), 0.5) << i;
        EXPECT_EQ(MeasurementOf(i).GetPlanarOffset(), 0.0) << i;
    }
    EXPECT_TRUE(Point(2).GetTolerance().HasTolerance());
}

TEST_F(PointsProperties, NothingToSetKeepsTheDialogOpen)
{
    Run([this](DSetPointsProperties& dialog) {
        // The measurement option does not count as a property by itself: with neither offsets nor
        // tolerances chosen, OK is refused.
        UserActions::Click(dialog, DSetPointsProperties::IDC_SET_MEASUREMENT_OFFSETS);
        UserActions::Type(dialog, DSetPointsProperties::IDC_OFFSET1, "4");
        // Queued from within the script, just ahead of the click that raises the message.
        ui.AnswerMessageBox(IDOK, "No properties selected.  Try Cancel instead.");
        UserActions::Click(dialog, IDOK);
        // The same dialog is still open, and the typed 4 and the measurement option survive the
        // refusal, so this second OK writes 4 to both the point and its measurement.
        UserActions::Click(dialog, DSetPointsProperties::IDC_SET_OFFSETS);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(Point(0).GetOffset1(), 4.0);
    EXPECT_EQ(MeasurementOf(0).GetPlanarOffset(), 4.0);
}

TEST_F(PointsProperties, AnOffsetThatIsNoFiniteNumberKeepsTheDialogOpen)
{
    Run([this](DSetPointsProperties& dialog) {
        UserActions::Click(dialog, DSetPointsProperties::IDC_SET_OFFSETS);
        // Text that can parse as a floating-point value without being finite: "nan" is not a
        // number, and "1e999" is beyond the range of a double, which ends near 1.8e308.
        UserActions::Type(dialog, DSetPointsProperties::IDC_OFFSET1, "nan");
        ui.AnswerMessageBox(IDOK, "Please enter a number.");
        UserActions::Click(dialog, IDOK);
        UserActions::Type(dialog, DSetPointsProperties::IDC_OFFSET1, "1e999");
        ui.AnswerMessageBox(IDOK, "Please enter a number.");
        UserActions::Click(dialog, IDOK);
        // Both OK clicks were refused, so the script has to close the dialog itself.
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(Point(0).GetOffset1(), 0.5);
    EXPECT_EQ(Point(1).GetOffset1(), 0.5);
}

TEST_F(PointsProperties, CancelChangesNothing)
{
    Run([](DSetPointsProperties& dialog) {
        UserActions::Click(dialog, DSetPointsProperties::IDC_SET_OFFSETS);
        UserActions::Click(dialog, DSetPointsProperties::IDC_SET_TOLERANCES);
        UserActions::Type(dialog, DSetPointsProperties::IDC_OFFSET1, "9");
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(Point(0).GetOffset1(), 0.5);
    // With tolerances ticked and none defined, OK would have cleared this one, so its presence
    // shows that Cancel discarded the choice.
    EXPECT_TRUE(Point(0).GetTolerance().HasTolerance());
}

} // namespace points_properties_test
