// The composite surface profile check: its record, its engine tolerance, the reading of both tiers,
// its annotation texts and its property sheets.
#include "controls/properties/CBKWPropertyValue.h"
#include "document/CTDoc.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/PointMotionTracker.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/tolerances/ProfileTolerances.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "platform/ui/propertygrid/ExtGridCells.h"
#include "testsupport/app/PropertyRows.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace GDTAnalysis;

namespace composite_profile_test
{
// The parts before the composite's own: the GD&T base part and the surface-profile part.
RecordBytes ProfileParts(double tolerance, double outer)
{
    // The name and both zones must match the check under test, since the expected records begin
    // with these bytes. Taking them from a plain profile's own Serialize keeps the golden bytes
    // below down to what the composite itself appends.
    GDTCheckSurfaceProfile profile;
    profile.SetName("SP1");
    profile.SetTolerance(tolerance);
    profile.SetOuterTolerance(outer);
    return StoreRecord([&](CArchive& ar) { profile.Serialize(ar); });
}

// The caller owns the tolerance that CreateEngineTolerance hands back, hence the unique_ptr.
// Messages go into a local array and are dropped, so a tolerance of the wrong kind shows only in
// the caller's cast.
std::unique_ptr<IGDTAnnotation> CompositeEngineTolerance(GDTCheckSurfaceProfileComposite& check)
{
    CStringArray messages;
    return std::unique_ptr<IGDTAnnotation>(check.CreateEngineTolerance(messages));
}

// Walks two levels only: the top-level categories named Tolerance and the entries directly inside
// them, in sheet order. The class test is needed because an entry inside the category bears the
// name "Tolerance" as well.
std::vector<CString> ProfileSheetEntryNames(CExtPropertyItem& root)
{
    std::vector<CString> names;
    for (int i = 0; i < root.ItemGetCount(); ++i) {
        CExtPropertyItem* child = root.ItemGetAt(i);
        if (child->IsKindOf(RUNTIME_CLASS(CExtPropertyCategory)) && child->NameGet() == "Tolerance")
            for (int k = 0; k < child->ItemGetCount(); ++k)
                names.push_back(child->ItemGetAt(k)->NameGet());
    }
    return names;
}

// Searches the same two levels for the first entry of that name. Null means either that no entry
// has the name or that the entry is no CBKWPropertyValue, so callers assert on the result before
// they type into it.
CBKWPropertyValue* ProfileSheetEntry(CExtPropertyItem& root, const char* name)
{
    for (int i = 0; i < root.ItemGetCount(); ++i) {
        CExtPropertyItem* child = root.ItemGetAt(i);
        if (child->IsKindOf(RUNTIME_CLASS(CExtPropertyCategory)) && child->NameGet() == "Tolerance")
            for (int k = 0; k < child->ItemGetCount(); ++k)
                if (child->ItemGetAt(k)->NameGet() == name)
                    return dynamic_cast<CBKWPropertyValue*>(child->ItemGetAt(k));
    }
    return nullptr;
}

// The current job, in inches (4) unless told; the engine works in millimetres.
struct ProfileJob {
    explicit ProfileJob(BYTE units = 4)
    {
        // The units are set before the document becomes current, so that code reading the current
        // document meets the wanted unit from the start.
        doc.m_nUnits = units;
        SetCurrentDoc(&doc);
    }
    // The destructor body runs before the member doc is destroyed, so the current-document pointer
    // is cleared while it still points at a live object and no later test inherits it.
    ~ProfileJob() { SetCurrentDoc(nullptr); }
    CTDoc doc;
};
} // namespace composite_profile_test

using namespace composite_profile_test;

TEST(CompositeSurfaceProfileRecord, RoundTripOlderAndLaterVersions)
{
    GDTCheckSurfaceProfileComposite check;
    check.SetName("SP1");
    // The four lengths all differ, so that two of them swapped on writing or reading would show
    // up.
    check.SetTolerance(0.8);
    check.SetOuterTolerance(0.3);
    check.SetLowerTierTolerance(0.2);
    check.SetLowerTierOuterTolerance(0.05);
    check.m_datumFlags[0] = 1;
    check.m_datumFlags[2] = 1;
    const RecordBytes bytes = Store(check);
    // A round trip alone would still pass if writer and reader changed together, so the layout is
    // pinned byte for byte: version 1, lower-tier tolerance 0.2, the three datum flags as ints,
    // and the lower-tier outer tolerance 0.05 last. Reordering them would make stored jobs
    // unreadable.
    EXPECT_EQ(bytes, RecordBytes(
                         Golden().Bytes(ProfileParts(0.8, 0.3)).Byte(1).Double(0.2).Int(1).Int(0).Int(1).Double(0.05)));

    // A job file names the class: the archive makes the check by that name.
    const CRuntimeClass* type = CRuntimeClass::FromName("GDTCheckSurfaceProfileComposite");
    // The lookup works only while the class is registered under exactly this name. CreateObject
    // returns a new object that the unique_ptr owns; the cast pointer below merely looks at it.
    ASSERT_NE(type, nullptr);
    std::unique_ptr<CObject> made(type->CreateObject());
    auto* read = dynamic_cast<GDTCheckSurfaceProfileComposite*>(made.get());
    ASSERT_NE(read, nullptr);
    Load(bytes, *read);
    EXPECT_EQ(read->GetName(), "SP1");
    EXPECT_EQ(read->GetCheckKind(), GDTCheckBase::SurfaceProfileComposite);
    EXPECT_DOUBLE_EQ(read->GetTolerance(), 0.8);
    EXPECT_DOUBLE_EQ(read->GetOuterTolerance(), 0.3);
    EXPECT_DOUBLE_EQ(read->GetLowerTierTolerance(), 0.2);
    EXPECT_DOUBLE_EQ(read->GetLowerTierOuterTolerance(), 0.05);
    EXPECT_EQ(std::vector<int>(read->m_datumFlags, read->m_datumFlags + 3), (std::vector<int>{1, 0, 1}));

    // Version 0 has no lower-tier outer tolerance: the lower zone is symmetric.
    GDTCheckSurfaceProfileComposite v0;
    // With no outer value in the record, reading derives it as half the lower-tier width: 0.2 / 2
    // = 0.1.
    Load(RecordBytes(Golden().Bytes(ProfileParts(0.8, 0.3)).Byte(0).Double(0.2).Int(0).Int(1).Int(0)), v0);
    EXPECT_DOUBLE_EQ(v0.GetLowerTierOuterTolerance(), 0.1);
    EXPECT_EQ(v0.m_datumFlags[1], 1);

    // A version byte of 2, above the 1 that storing writes, is read with the layout of version 1,
    // so the trailing 0.07 still arrives. The reader therefore has to take the last double for
    // version 1 and above, not for version 1 alone.
    GDTCheckSurfaceProfileComposite later;
    Load(RecordBytes(Golden().Bytes(ProfileParts(0.8, 0.3)).Byte(2).Double(0.2).Int(0).Int(0).Int(0).Double(0.07)),
         later);
    EXPECT_DOUBLE_EQ(later.GetLowerTierOuterTolerance(), 0.07);
    // A record cut short at whatever point has to throw instead of leaving a check that is half
    // read.
    EXPECT_TRUE(EveryPrefixThrows<GDTCheckSurfaceProfileComposite>(bytes));
}

TEST(CompositeSurfaceProfile, EngineToleranceCarriesBothTiers)
{
    // Inches make a forgotten conversion visible: 0.8 must arrive as 20.32 and 0.05 as 1.27. In a
    // millimetre job the factor would be 1 and the test would prove nothing about units.
    ProfileJob inches;
    GDTCheckSurfaceProfileComposite check;
    check.SetName("SP1");
    check.SetTolerance(0.8);
    check.SetOuterTolerance(0.3);
    check.SetLowerTierTolerance(0.2);
    check.SetLowerTierOuterTolerance(0.05);
    // Only the middle flag is set, so a flag handed on to the wrong datum would show.
    check.m_datumFlags[1] = 1;
    const auto tolerance = CompositeEngineTolerance(check);
    auto* composite = dynamic_cast<IGDTCompositeSurfaceProfile*>(tolerance.get());
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(tolerance->GetTypeId(), GDTIds::CompositeSurfaceProfileType);
    void* answer = nullptr;
    // The type id is the composite's own, yet the query for the plain surface profile succeeds
    // too, so code that asks a tolerance for that interface also finds a composite.
    EXPECT_TRUE(tolerance->QueryInterface(GDTIds::SurfaceProfileType, &answer));
    // Lengths go to the engine in millimetres.
    EXPECT_NEAR(composite->GetTolerance(), 0.8 * 25.4, 1e-12);
    EXPECT_NEAR(composite->GetUpperBoundary(), 0.3 * 25.4, 1e-12);
    EXPECT_NEAR(composite->GetLowerTierTolerance(), 0.2 * 25.4, 1e-12);
    EXPECT_NEAR(composite->GetLowerTierUpperBoundary(), 0.05 * 25.4, 1e-12);
    EXPECT_FALSE(composite->LowerTierUsesPrimaryDatum());
    EXPECT_TRUE(composite->LowerTierUsesSecondaryDatum());
    EXPECT_FALSE(composite->LowerTierUsesTertiaryDatum());
}

// The engine's verdict covers both tiers, so the check sorts out the blame while it reads the
// results. If the status is failed but no upper-tier result fails, it becomes failedOther, meaning
// that the lower tier is at fault. An empty upper list counts as holding, since nothing in it
// fails.
TEST(CompositeSurfaceProfile, ReadsBothTiersAndBlamesTheLowerTierWhenTheUpperHolds)
{
    // Against the upper tolerance of 0.8, a width of exactly 0.8 holds while 0.8 + 2e-12 already
    // fails, so any slack in the comparison has to stay below 2e-12.
    struct Case {
        const char* what;
        std::vector<double> upperWidths;
        int status;
    } cases[] = {
        {"every upper point inside, one on the edge", {0.1, 0.8}, FeatureCheckBase::failedOther},
        {"an upper point 2e-12 outside", {0.1, 0.8 + 2e-12}, FeatureCheckBase::failed},
        {"no upper points", {}, FeatureCheckBase::failedOther},
    };
    ProfileJob millimetres(2); // job and engine lengths alike
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GDTCheckSurfaceProfileComposite check;
        check.SetTolerance(0.8);
        check.SetLowerTierTolerance(0.2);
        // The check's feature, pooled with the engine face that the results name.
        auto* feature = new GDTFeaturePlane;
        feature->GetFaceIds().Add(DWORD('P'));
        check.GetFeatures().Add(feature);
        auto* face = new CGDTPlane;
        // The pool is reached through static calls and keyed by the feature's identifier. Once the
        // face is in it, BuildEngineFeature returns this very pointer instead of making another
        // face, and results naming the face can then be traced back to the feature.
        GDTFeatureBase::AddPooledFeature(feature->GetIdentifier(), face);
        PointMotionTracker tracker;
        CStringArray messages;
        ASSERT_EQ(feature->BuildEngineFeature({}, Transform(), tracker, messages, 0, false), face);
        const auto tolerance = CompositeEngineTolerance(check);
        auto* composite = dynamic_cast<IGDTCompositeSurfaceProfile*>(tolerance.get());
        ASSERT_NE(composite, nullptr);
        std::vector<CProfileResult> upper;
        for (double width : c.upperWidths)
            upper.emplace_back(face, width, width / 2);
        composite->SetResults(upper);
        // Against the lower tolerance of 0.2, the first width passes on the edge and the second,
        // 0.35, fails. The third argument is the signed distance from nominal, which comes back as
        // m_distanceFromNominal.
        composite->SetLowerTierResults({CProfileResult(face, 0.2, -0.1), CProfileResult(face, 0.35, 0.17)});
        check.SetStatus(FeatureCheckBase::failed); // as the engine judged it
        CTransform nominal, actual, fit;
        double measured = 0;
        ASSERT_TRUE(check.ReadEngineResults(tolerance.get(), nominal, actual, fit, measured));
        EXPECT_EQ(check.GetStatus(), c.status);
        EXPECT_DOUBLE_EQ(check.GetLowerTierMeasuredValue(), 0.35) << "the largest lower-tier width";

        // Upper results under the feature's results, the lower tier's under its lower-tier results;
        // a width equal to its tier's tolerance passes.
        const BKWObArray<GDTResult>& results = feature->GetResults();
        ASSERT_EQ(results.GetSize(), c.upperWidths.size());
        for (size_t i = 0; i < c.upperWidths.size(); ++i) {
            EXPECT_DOUBLE_EQ(results.GetAt(i)->m_value, c.upperWidths[i]);
            EXPECT_EQ(results.GetAt(i)->m_status,
                      c.upperWidths[i] <= 0.8 ? FeatureCheckBase::passed : FeatureCheckBase::failed);
        }
        const BKWObArray<GDTResult>& lower = feature->GetLowerTierResults();
        ASSERT_EQ(lower.GetSize(), 2u);
        const GDTResult& onEdge = *lower.GetAt(0);
        const GDTResult& outside = *lower.GetAt(1);
        EXPECT_EQ(onEdge.m_status, FeatureCheckBase::passed);
        EXPECT_EQ(onEdge.m_hasDeviation, 1);
        EXPECT_DOUBLE_EQ(onEdge.m_distanceFromNominal, -0.1);
        EXPECT_EQ(outside.m_status, FeatureCheckBase::failed);
        // The width of 0.35 exceeds 0.2 by 0.15, but neither this result nor the check's lower
        // tier reports that amount; the status alone tells of the failure.
        EXPECT_EQ(outside.m_hasOutOfTolerance, 0) << "profile results carry no amount";
        EXPECT_FALSE(check.HasLowerTierOutOfTolerance());
        // The pool outlasts the check of this pass, so it is emptied before the next case pools a
        // face of its own. This has to wait until the results that name the face have been read.
        GDTFeatureBase::ClearFeaturePool();
    }

    // A plain surface profile never shifts the blame to a lower tier.
    GDTCheckSurfaceProfile plain;
    plain.SetTolerance(0.8);
    CStringArray messages;
    std::unique_ptr<IGDTAnnotation> tolerance(plain.CreateEngineTolerance(messages));
    // A width of 0.1 lies well inside 0.8, the situation in which a composite would change failed
    // to failedOther. The result names no feature, and reading succeeds all the same.
    dynamic_cast<IGDTProfile&>(*tolerance).SetResults({CProfileResult(nullptr, 0.1, 0.0)});
    plain.SetStatus(FeatureCheckBase::failed);
    CTransform nominal, actual, fit;
    double measured = 0;
    ASSERT_TRUE(plain.ReadEngineResults(tolerance.get(), nominal, actual, fit, measured));
    EXPECT_EQ(plain.GetStatus(), FeatureCheckBase::failed);
}

TEST(CompositeSurfaceProfile, AnotherToleranceKindGivesNoResults)
{
    GDTCheckSurfaceProfileComposite check;
    GDTCheckSurfaceProfile plain;
    CStringArray messages;
    std::unique_ptr<IGDTAnnotation> profileOnly(plain.CreateEngineTolerance(messages));
    CTransform nominal, actual, fit;
    double measured = 0;
    // Reading needs a tolerance that offers the composite interface. A null pointer and a plain
    // profile, which has no lower tier to read, are both answered with false.
    EXPECT_FALSE(check.ReadEngineResults(nullptr, nominal, actual, fit, measured));
    EXPECT_FALSE(check.ReadEngineResults(profileOnly.get(), nominal, actual, fit, measured));
}

TEST(CompositeSurfaceProfile, AnnotationTextsTolerancesAndScaling)
{
    ProfileJob job;
    GDTCheckSurfaceProfileComposite check;
    check.SetTolerance(0.8);
    check.SetOuterTolerance(0.4);
    check.SetLowerTierTolerance(0.2);
    check.SetLowerTierOuterTolerance(0.1);
    check.m_datumFlags[0] = 1;
    AnnotationTextRecord record;
    check.UpdateAnnotation(record);
    // The annotation takes the document's number format, while GetToleranceText further down takes
    // the check's FormatValue. The expectations call the same formatters, so they hold for
    // whatever number of decimals is set.
    EXPECT_EQ(record.ToleranceTexts, (std::vector<CString>{job.doc.FormatNumber(0.8), job.doc.FormatNumber(0.2)}));
    // Each list has a single entry, the lower tier's flag for that datum, so m_datumFlags of 1, 0,
    // 0 appears spread over three lists.
    EXPECT_EQ(record.PrimaryDatumFlags, std::vector<int>{1});
    EXPECT_EQ(record.SecondaryDatumFlags, std::vector<int>{0});
    EXPECT_EQ(record.TertiaryDatumFlags, std::vector<int>{0});

    CString upper, lower;
    check.GetToleranceText(upper, lower);
    EXPECT_EQ(upper, GDTCheckBase::FormatValue(0.8));
    EXPECT_EQ(lower, GDTCheckBase::FormatValue(0.2));
    EXPECT_TRUE(check.IsComposite());
    EXPECT_TRUE(check.HasLowerTier());

    // All four lengths have to scale together; one left behind would put the two tiers, or a zone
    // and its outer part, in different units.
    check.ScaleLengths(10.0);
    EXPECT_DOUBLE_EQ(check.GetTolerance(), 8.0);
    EXPECT_DOUBLE_EQ(check.GetOuterTolerance(), 4.0);
    EXPECT_DOUBLE_EQ(check.GetLowerTierTolerance(), 2.0);
    EXPECT_DOUBLE_EQ(check.GetLowerTierOuterTolerance(), 1.0);
}

TEST(CompositeSurfaceProfile, SheetsListTheZonesAfterTheBaseAndWriteIntoTheCheck)
{
    GDTCheckSurfaceProfile plain;
    CExtPropertyGridCtrl plainGrid;
    ASSERT_TRUE(plain.FillPropertyGrid(plainGrid, 0));
    // The plain check and the composite each show a store of their own. The composite's repeats
    // the two entries of the plain one and adds the lower tier's two after them.
    EXPECT_EQ(plainGrid.PropertyStoreGet(), plain.GetProfilePropertyStore());
    EXPECT_EQ(ProfileSheetEntryNames(*plainGrid.PropertyStoreGet()),
              (std::vector<CString>{"Tolerance", "OuterTolerance"}));

    GDTCheckSurfaceProfileComposite check;
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    ASSERT_EQ(grid.PropertyStoreGet(), check.GetCompositePropertyStore());
    EXPECT_EQ(ProfileSheetEntryNames(*grid.PropertyStoreGet()),
              (std::vector<CString>{"Tolerance", "OuterTolerance", "ToleranceLowerTier", "OuterToleranceLowerTier"}));
    ASSERT_GT(grid.PropertyStoreGet()->ItemGetCount(), 1);
    EXPECT_NE(grid.PropertyStoreGet()->ItemGetAt(0)->NameGet(), "Tolerance") << "the base sheet comes first";

    // The last value, 0.9, is larger than the whole lower zone of 0.15 typed just before it and is
    // stored as typed. Code that uses the outer tolerance cannot count on it being at most the
    // zone's width.
    const struct {
        const char* entry;
        const char* typed;
    } edits[] = {{"Tolerance", "0.6"},
                 {"OuterTolerance", "0.25"},
                 {"ToleranceLowerTier", "0.15"},
                 {"OuterToleranceLowerTier", "0.9"}};
    for (const auto& e : edits) {
        CBKWPropertyValue* value = ProfileSheetEntry(*grid.PropertyStoreGet(), e.entry);
        ASSERT_NE(value, nullptr) << e.entry;
        // Typing changes the cell; Apply then carries the value into the check, so both steps are
        // needed before the check is read.
        value->ValueActiveGet()->TextSet(e.typed);
        value->Apply();
    }
    EXPECT_DOUBLE_EQ(check.GetTolerance(), 0.6);
    EXPECT_DOUBLE_EQ(check.GetOuterTolerance(), 0.25);
    EXPECT_DOUBLE_EQ(check.GetLowerTierTolerance(), 0.15);
    EXPECT_DOUBLE_EQ(check.GetLowerTierOuterTolerance(), 0.9) << "nothing keeps it within its zone";
}

TEST(CompositeSurfaceProfile, LowerTierDatumRowsKeepTheFlagsInPrecedence)
{
    // Filling the grid alters the check itself: a set flag also sets those before it. Thus 0, 0, 1
    // becomes 1, 1, 1 and 0, 1, 0 becomes 1, 1, 0, while 1, 0, 0 already respects the order and
    // stays.
    const struct {
        std::vector<int> flags, built;
    } cases[] = {
        {{0, 0, 1}, {1, 1, 1}},
        {{0, 1, 0}, {1, 1, 0}},
        {{1, 0, 0}, {1, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        GDTCheckSurfaceProfileComposite check;
        // std::copy knows no bound of the target, so a case must not list more than the three
        // flags.
        std::copy(c.flags.begin(), c.flags.end(), check.m_datumFlags);
        CExtPropertyGridCtrl grid;
        ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
        EXPECT_EQ(std::vector<int>(check.m_datumFlags, check.m_datumFlags + 3), c.built);
        EXPECT_EQ(check.PropertiesOutOfDate(), 0);
    }

    GDTCheckSurfaceProfileComposite check;
    check.m_datumFlags[0] = check.m_datumFlags[1] = check.m_datumFlags[2] = 1;
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    CBKWPropertyValue* secondary = FindPropertyRow(*grid.PropertyStoreGet(), "SecondaryLowerTier");
    ASSERT_NE(secondary, nullptr);
    ASSERT_NE(FindPropertyRow(*grid.PropertyStoreGet(), "PrimaryLowerTier"), nullptr);
    ASSERT_NE(FindPropertyRow(*grid.PropertyStoreGet(), "TertiaryLowerTier"), nullptr);
    // Clearing the secondary in 1, 1, 1 breaks the precedence. Apply writes the flag and marks the
    // sheet as out of date; it is filling a grid, as in the cases above, that puts flags back in
    // order.
    static_cast<CExtGridCellCheckBox*>(secondary->ValueActiveGet())->SetCheck(0);
    secondary->Apply();
    EXPECT_EQ(check.m_datumFlags[1], 0);
    EXPECT_EQ(check.PropertiesOutOfDate(), 1) << "the tertiary datum without the secondary";

    // Only the composite checks have these rows.
    GDTCheckTruePositionComposite position;
    CExtPropertyGridCtrl positionGrid;
    ASSERT_TRUE(position.FillPropertyGrid(positionGrid, 0));
    EXPECT_NE(FindPropertyRow(*positionGrid.PropertyStoreGet(), "TertiaryLowerTier"), nullptr);
    GDTCheckSurfaceProfile plain;
    CExtPropertyGridCtrl plainGrid;
    ASSERT_TRUE(plain.FillPropertyGrid(plainGrid, 0));
    EXPECT_EQ(FindPropertyRow(*plainGrid.PropertyStoreGet(), "PrimaryLowerTier"), nullptr);
}
