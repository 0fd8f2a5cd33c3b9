// The feature hole check: too few face or wall points, the measured hole fitted to exact circles,
// the stored record of every version, the property grid's pictures and its dialog.
#include "controls/properties/CBKWPropertyValue.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/BKWFeatureHoleCheck.h"
#include "gdt/DFilterProps.h"
#include "gdt/DHoleFeatureProperties.h"
#include "gdt/HoleTolerance.h"
#include "objects/Container.h"
#include "platform/ui/CButton.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/ReportOptionsHoleCheck.h"
#include "res/resource.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/StringLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;
using platform::UserActions;

// Gives every test a hole check on a fresh document: a nominal hole of radius 5 and depth 10 at
// the origin with its axis along z, and one empty group as its measured points. Tests fill the
// group with Ring and then call Evaluate.
class FeatureHoleCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2;
        SetCurrentDoc(&doc);
        check = new BKWFeatureHoleCheck;
        check->SetName("User Feature");
        doc.GetDatabase().GetActiveCollection()->GetFeatureChecks().Add(check);
        // Needs the check to exist already, as it replaces that check's measured points.
        NewGroup();
        HoleFeature& nominal = check->GetNominalHole();
        nominal.position = Vector(0, 0, 0);
        nominal.axis = Vector(0, 0, 1);
        nominal.radius = 5.0;
        nominal.depth = 10.0;
        // Comes after the nominal hole is complete, because the zones are derived from it; the
        // radius of 5 gives the outer plane radius of 15 that the tests below rely on.
        check->GetFilter().SetDefaultsFromFeature(nominal);
    }
    // Runs before the document, a member of the fixture, is destroyed.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // A new empty group becomes the check's only measured points.
    void NewGroup()
    {
        group = new Container;
        group->SetName("G");
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        // Earlier groups stay in the collection, but the check no longer refers to them, so their
        // points don't count in the next evaluation.
        check->GetMeasuredPoints().DeleteAll();
        check->GetMeasuredPoints().AddGroup(group->GetRef());
    }
    // `count` points on a circle about the centre, at its height.
    void Ring(const Vector& centre, double radius, int count, double offset = 0.0)
    {
        for (int i = 0; i < count; ++i) {
            // Spreads the points evenly, turned by 0.1 radian so that none starts exactly on the x
            // axis. A count of 0 adds no points.
            const double a = 2 * kPi * i / count + 0.1;
            group->AddTarget(centre + Vector(std::cos(a), std::sin(a), 0) * radius, "P", offset);
        }
    }
    std::vector<CString> Messages() const { return ToVector(check->GetMessages()); }

    CTDoc doc;
    Container* group = nullptr;
    BKWFeatureHoleCheck* check = nullptr;
};

TEST_F(FeatureHoleCheck, TooFewPointsAreCountedAndLeaveTheMeasuredHole)
{
    // With type 0 both the face and the wall need three points; with type 1 the face isn't asked
    // for. One face point gives "2 more", two wall points give "1 more", and with none at all both
    // messages come, the face first.
    const struct {
        int type, face, wall;
        std::vector<CString> messages;
    } cases[] = {
        {0, 1, 3, {"Need at least 2 more measurements on the face"}},
        {1, 0, 2, {"Need at least 1 more measurements"}},
        {0, 0, 0, {"Need at least 3 more measurements on the face", "Need at least 3 more measurements within the hole"}},
    };
    for (const auto& c : cases) {
        NewGroup();
        Ring(Vector(0, 0, 0), 8.0, c.face);
        // The wall points lie inside the hole for type 0 and above the face for type 1, where a
        // pin stands out of it.
        Ring(Vector(0, 0, c.type ? 3.0 : -3.0), 5.0, c.wall);
        check->SetHoleCheckType(c.type);
        EXPECT_EQ(check->Evaluate(), 0);
        EXPECT_EQ(Messages(), c.messages);
        // Still the initial value, as none of the cases gets as far as a fit.
        EXPECT_EQ(check->GetMeasuredHole().radius, 0.0);
        EXPECT_EQ(check->IsEvaluated(), 0);
    }
}

TEST_F(FeatureHoleCheck, TheMeasuredHoleIsTheFittedCircleOnTheFittedFace)
{
    // The face tilted slightly about x; the wall points lie 3 below it on a circle about (0.1, -0.2).
    Ring(Vector(0, 0, 0), 8.0, 8);
    Ring(Vector(0.1, -0.2, -3.0), 5.05, 10);
    // About 28 from the axis, well past the outer plane radius of 15. The counts of 8 and 10 below
    // hold only if these three points are left out.
    Ring(Vector(20, 20, 0), 1.0, 3); // outside every zone
    ASSERT_EQ(check->Evaluate(), 1) << (Messages().empty() ? CString() : Messages().front()).GetString();
    EXPECT_EQ(check->GetFacePoints().GetSize(), 8u);
    EXPECT_EQ(check->GetHolePoints().GetSize(), 10u);
    EXPECT_EQ(check->GetGatheredPoints().GetSize(), 0u);
    const HoleFeature& measured = check->GetMeasuredHole();
    EXPECT_NEAR(measured.position.x, 0.1, 1e-6);
    EXPECT_NEAR(measured.position.y, -0.2, 1e-6);
    EXPECT_NEAR(measured.position.z, 0.0, 1e-6) << "the wall points are projected onto the face";
    EXPECT_NEAR(measured.radius, 5.05, 1e-6);
    // The normal of a fitted plane may point either way, so the sign is checked and not just the
    // direction.
    EXPECT_NEAR(measured.axis.z, 1.0, 1e-9) << "the axis points the nominal way";
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete) << "the check passes or fails nothing";

    // Evaluating again sorts afresh.
    ASSERT_EQ(check->Evaluate(), 1);
    // 10 and not 20: the points sorted by the first evaluation aren't kept and added to.
    EXPECT_EQ(check->GetHolePoints().GetSize(), 10u);

    // A pin puck standing in the hole: its wall points as measured, above the face.
    NewGroup();
    Ring(Vector(0.3, 0.0, 5.0), 4.0, 6);
    check->SetHoleCheckType(BKWFeatureHoleCheck::PinPuckMeasurement);
    // The ring of radius 4, shifted by 0.3, lies between 0.7 and 1.3 inside the nominal radius of
    // 5. The default proximity of 0.5 is smaller than that, so it is widened to 1.5.
    check->GetFilter().pinProximity = 1.5;
    ASSERT_EQ(check->Evaluate(), 1);
    EXPECT_NEAR(check->GetMeasuredHole().position.x, 0.3, 1e-6);
    // The height stays at 5: without a face there is nothing to project the points onto.
    EXPECT_NEAR(check->GetMeasuredHole().position.z, 5.0, 1e-6);
    EXPECT_NEAR(check->GetMeasuredHole().radius, 4.0, 1e-6);
}

TEST_F(FeatureHoleCheck, StoredRecordsOfEveryVersionReadBack)
{
    // The method, the tolerance and the option are moved off their defaults first, so that a value
    // which isn't read back shows up.
    check->SetHoleCheckType(1);
    check->GetTolerance().diameter.Set(-0.1, 0.2);
    check->GetReportOptions().m_show[ReportOptionsHoleCheck::Angle] = 0;
    const RecordBytes bytes = Store(*check);
    BKWFeatureHoleCheck loaded;
    Load(bytes, loaded);
    EXPECT_EQ(loaded.GetHoleCheckType(), 1);
    EXPECT_DOUBLE_EQ(loaded.GetNominalHole().radius, 5.0);
    EXPECT_DOUBLE_EQ(loaded.GetFilter().pinTopOffset, 38.1);
    EXPECT_TRUE(loaded.GetTolerance().diameter == check->GetTolerance().diameter);
    EXPECT_EQ(loaded.GetReportOptions().m_show[ReportOptionsHoleCheck::Angle], 0);

    // Version 3 ends after the method: the report options and the tolerance keep their defaults.
    const size_t options = Store(check->GetReportOptions()).size(), tolerance = Store(check->GetTolerance()).size();
    // The length of the check's own part of the record: a version byte, two holes, the filter, 4
    // bytes for the method, the options and the tolerance. A field added to the record has to be
    // added here too.
    const size_t ownPart = 1 + 2 * Store(check->GetNominalHole()).size() + Store(check->GetFilter()).size() + 4 +
                           options + tolerance;
    // The options and the tolerance come last, so cutting them off the end leaves the shape of a
    // version 3 record.
    RecordBytes old(bytes.begin(), bytes.end() - std::ptrdiff_t(options + tolerance));
    // The own part is counted back from the end of the full record, not the shortened one. With
    // 500 bytes and an own part of 300, the version byte is at 200 in both, since only the end was
    // cut.
    old[bytes.size() - ownPart] = 3;
    BKWFeatureHoleCheck three;
    Load(old, three);
    EXPECT_EQ(three.GetHoleCheckType(), 1);
    // The stored check had this tolerance set, so an unset one shows that the loader stopped where
    // version 3 ends.
    EXPECT_FALSE(three.GetTolerance().diameter.IsSet());
    EXPECT_EQ(three.GetReportOptions().m_show[ReportOptionsHoleCheck::Angle], 1);
}

TEST_F(FeatureHoleCheck, SettingsCopyOnlyFromAHoleFeatureCheck)
{
    BKWFeatureHoleCheck copy;
    EXPECT_EQ(copy.CopySettingsFrom(check), &copy);
    EXPECT_DOUBLE_EQ(copy.GetFilter().planeOuterRadius, 15.0);
    BKWCheckPointsToObjects other;
    // A check of another type is turned down with null, and the settings copied before stay as
    // they are.
    EXPECT_EQ(copy.CopySettingsFrom(&other), nullptr);
    EXPECT_DOUBLE_EQ(copy.GetFilter().planeOuterRadius, 15.0);

    copy.ScaleLengths(2.0);
    // 5 becomes 10 and the filter's 15 becomes 30, so the zones grow along with the hole.
    EXPECT_DOUBLE_EQ(copy.GetNominalHole().radius, 10.0);
    EXPECT_DOUBLE_EQ(copy.GetFilter().planeOuterRadius, 30.0);
}

TEST_F(FeatureHoleCheck, GridRowsAndTheirPictures)
{
    EXPECT_EQ(check->PropertiesOutOfDate(), 1);
    // Asking also resets the answer: the first call reports the change and the second finds
    // nothing new.
    EXPECT_EQ(check->PropertiesOutOfDate(), 0);
    check->BuildPropertyStore(0);
    std::vector<CString> paths;
    // A row that is never met leaves its 0 here and fails the comparison with its picture number.
    UINT yLow = 0, type = 0, firstFilter = 0;
    // A std::function, because the walk calls itself by name for the children. It builds paths
    // such as "/Filter/Cylinder Proximity"; rows holding a value are recorded, while groups are
    // only passed through.
    std::function<void(CExtPropertyItem&, const CString&)> walk = [&](CExtPropertyItem& item, const CString& path) {
        for (int i = 0; i < item.ItemGetCount(); ++i) {
            CExtPropertyItem* child = item.ItemGetAt(i);
            const CString here = path + "/" + child->NameGet();
            if (auto* value = dynamic_cast<CExtPropertyValue*>(child)) {
                paths.push_back(here);
                const UINT picture = check->GetPropertyBitmapId(value);
                if (here == "/Tolerance/Vector/Y/Low Tol/Value")
                    yLow = picture;
                if (here == "/Feature Check/Type")
                    type = picture;
                if (here == "/Filter/Plane Outer Radius")
                    firstFilter = picture;
            }
            walk(*child, here);
        }
    };
    walk(*check->GetHoleStore(), "");
    EXPECT_EQ(yLow, 913u);
    EXPECT_EQ(type, 909u);
    EXPECT_EQ(firstFilter, 900u);
    // No row at all gets the same picture as the type row.
    EXPECT_EQ(check->GetPropertyBitmapId(nullptr), 909u);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), CString("/Filter/Cylinder Proximity")), 1);

    // A change of method makes the grid out of date again.
    check->SetHoleCheckType(1);
    EXPECT_EQ(check->PropertiesOutOfDate(), 1);
}

TEST_F(FeatureHoleCheck, PropertiesTakeTheNameOnOkAndUndoEverythingOnCancel)
{
    platform::ScriptedUiHost host;
    // Answers are set up before ShowProperties, which runs the dialog and returns only when it has
    // closed.
    host.AnswerModal<DHoleFeatureProperties>([](DHoleFeatureProperties& dialog) {
        UserActions::Click(dialog, IDC_HOLE_METHOD_PIN_PUCK);
        UserActions::Click(dialog, IDCANCEL);
    });
    check->ShowProperties();
    EXPECT_EQ(check->GetHoleCheckType(), 0) << "the method went back with Cancel";

    host.AnswerModal<DHoleFeatureProperties>([](DHoleFeatureProperties& dialog) {
        UserActions::Control(dialog, IDC_HOLE_FEATURE_NAME).SetWindowText("Bore 7");
        UserActions::Click(dialog, IDC_HOLE_METHOD_PIN_PUCK);
        UserActions::Click(dialog, IDOK);
    });
    check->ShowProperties();
    EXPECT_EQ(check->GetName(), CString("Bore 7"));
    EXPECT_EQ(check->GetHoleCheckType(), 1);

    // The filter dialog cancelled leaves the filter and its owner as they were.
    host.AnswerModal<DHoleFeatureProperties>([](DHoleFeatureProperties& dialog) {
        // This click opens the filter dialog inside the properties dialog, so the answer for it,
        // given below, must also be ready before ShowProperties.
        UserActions::Click(dialog, IDC_HOLE_FILTER_SETTINGS);
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerModal<DFilterProps>([this](DFilterProps& dialog) {
        // The filter has an owner only while its dialog is open; after closing it is null again.
        EXPECT_EQ(check->GetFilter().GetOwner(), check);
        // Written straight into the check's filter, so Cancel has to restore the earlier 0.5, even
        // though the outer dialog closes with OK.
        check->GetFilter().pinProximity = 99.0;
        UserActions::Click(dialog, IDCANCEL);
    });
    check->ShowProperties();
    EXPECT_DOUBLE_EQ(check->GetFilter().pinProximity, 0.5);
    EXPECT_EQ(check->GetFilter().GetOwner(), nullptr);
    // Makes sure that the scripted dialogs really opened; the expectations inside an answer would
    // otherwise be skipped unnoticed.
    host.VerifyAllAnswersUsed();
    EXPECT_TRUE(host.Failures().empty());
}
} // namespace
