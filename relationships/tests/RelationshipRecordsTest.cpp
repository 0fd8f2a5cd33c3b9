/*
 * Checks the stored form of criteria and relationship types: the bytes written, the values read
 * back and the reading of older versions. Tests either spell out the expected bytes with Golden or
 * take them from Store and StoreRecord, then read them with Load or LoadRecord. EveryPrefixThrows
 * adds that a record cut short must raise an exception and not pass as a complete one. The literal
 * bytes stand for records already stored, so they must not be adjusted to follow a changed class.
 */
#include "testsupport/platform/StoredRecord.h"
#include "relationships/CriteriaDouble.h"
#include "relationships/CriteriaInt.h"
#include "relationships/GeomRelTypeCylinder.h"
#include "relationships/GeomRelTypeSphere.h"
#include "tessagar/GFCylProfile.h"
#include "tessagar/GeomFit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

RecordBytes ToleranceBytes(double high, LONG highOn, double low, LONG lowOn)
{
    // A leading byte 0, then the high limit and the low limit, each value followed by its flag.
    return Golden().Byte(0).Double(high).Int(highOn).Double(low).Int(lowOn);
}

TEST(CriteriaRecord, CriteriaDoubleGoldenBytes)
{
    CriteriaDouble criterion("Diameter");
    criterion.m_bReport = 0;
    criterion.m_bMeasuredSet = 1;
    criterion.m_bOptimizeDelta = 1;
    criterion.m_dDeltaWeight = 2.0;
    criterion.m_tolerance.m_dHigh = 0.05;
    criterion.m_tolerance.m_bHighOn = 1;
    criterion.m_dMeasured = 12.5;
    // The record has two parts, each with its own version byte: 1 for the general criteria
    // settings and 2 for the values. The last three numbers are nominal, measured and delta; delta
    // stays 0 beside a measured 12.5, so storing does not compute it.
    RecordBytes expected = Golden()
                               .Byte(1)
                               .String("Diameter")
                               .Int(0)
                               .Int(0)
                               .Int(1)
                               .Int(0)
                               .Int(0)
                               .Int(1)
                               .Int(0)
                               .Double(2.0)
                               .Double(1.0)
                               .Bytes(ToleranceBytes(0.05, 1, 0, 0))
                               .Byte(2)
                               .Double(0)
                               .Double(12.5)
                               .Double(0);
    EXPECT_EQ(Store(criterion), expected);
    CriteriaDouble read;
    // Reads the bytes written out by hand and not the output of Store, so an error made alike in
    // writing and reading cannot hide.
    Load(expected, read);
    EXPECT_EQ(read.m_strName, CString("Diameter"));
    EXPECT_EQ(read.m_bOptimizeDelta, 1);
    EXPECT_EQ(read.m_dDeltaWeight, 2.0);
    EXPECT_TRUE(read.m_tolerance == criterion.m_tolerance);
    EXPECT_EQ(read.m_dMeasured, 12.5);
    EXPECT_TRUE(EveryPrefixThrows<CriteriaDouble>(expected));
}

TEST(CriteriaRecord, OlderRecordsOfCriteriaDouble)
{
    // Criteria part of version 0 (no optimisation or tolerance), values of version 1 followed by
    // the tolerance of those days.
    RecordBytes old = Golden()
                          .Byte(0)
                          .String("X")
                          .Int(1)
                          .Int(1)
                          .Int(1)
                          .Int(1)
                          .Int(0)
                          .Byte(1)
                          .Double(1.0)
                          .Double(1.5)
                          .Double(0.5)
                          .Bytes(ToleranceBytes(0.2, 1, -0.2, 1));
    // The old first part has no weights and no tolerance. The delta weight must come out as 1.0,
    // and the tolerance at the end of the old values part must land in the same member that newer
    // records fill from the first part.
    CriteriaDouble read;
    Load(old, read);
    EXPECT_EQ(read.m_dDelta, 0.5);
    EXPECT_EQ(read.m_dDeltaWeight, 1.0);
    EXPECT_EQ(read.m_tolerance.m_dLow, -0.2);
    EXPECT_EQ(read.m_tolerance.m_bLowOn, 1);
}

TEST(CriteriaRecord, CriteriaIntRoundTrip)
{
    CriteriaInt criterion;
    criterion.m_strName = "Count";
    criterion.m_nNominal = 4;
    criterion.m_nMeasured = -5;
    // Set by hand to 9, while measured minus nominal would be -9, so a reader that recomputed the
    // delta would be noticed.
    criterion.m_nDelta = 9;
    RecordBytes bytes = Store(criterion);
    CriteriaInt read;
    Load(bytes, read);
    EXPECT_EQ(read.m_nMeasured, -5);
    EXPECT_EQ(read.m_nDelta, 9);
    EXPECT_TRUE(EveryPrefixThrows<CriteriaInt>(bytes));
}

TEST(CriteriaGroupRecord, DeclareKeepsValuesAndVersionZeroHasNoToleranceFlag)
{
    CriteriaGroup group;
    Criteria& x = group.Declare("X", false);
    static_cast<CriteriaDouble&>(x).m_dNominal = 3.0;
    // Declaring a name again must find the existing criterion: the size stays 1, the report flag
    // stays as first declared and the nominal of 3.0 survives.
    group.Declare("X", true);
    ASSERT_EQ(group.GetSize(), 1u);
    EXPECT_EQ(group[0].m_bReport, 0);
    EXPECT_EQ(static_cast<CriteriaDouble&>(group[0]).m_dNominal, 3.0);

    group.m_bShowToleranceColumns = 1;
    RecordBytes bytes = Store(group);
    CriteriaGroup read;
    Load(bytes, read);
    EXPECT_EQ(read.m_bShowToleranceColumns, 1);
    ASSERT_EQ(read.GetSize(), 1u);
    EXPECT_TRUE(read[0].IsKindOf(RUNTIME_CLASS(CriteriaDouble)));
    EXPECT_TRUE(EveryPrefixThrows<CriteriaGroup>(bytes));

    RecordBytes v0 = bytes;
    // Byte 0 is the version and the next four bytes are the flag. Cutting those four and setting
    // the version to 0 turns the new record into an old one with the same criteria.
    v0.erase(v0.begin() + 1, v0.begin() + 5); // no flag in a version-0 record
    v0[0] = 0;
    CriteriaGroup old;
    Load(v0, old);
    EXPECT_EQ(old.m_bShowToleranceColumns, 0);
    EXPECT_EQ(old.GetSize(), 1u);
}

TEST(CriteriaGroupRecord, CopySettingsFromKeepsValuesOfCriteriaOfTheSameName)
{
    CriteriaGroup mine;
    static_cast<CriteriaDouble&>(mine.Declare("A", false)).m_dMeasured = 1.0;
    mine.Declare("Gone", false);
    CriteriaGroup other;
    other.Declare("New", false);
    other.Declare("A", true);
    mine[0].m_bMeasuredSet = 1;
    // The other group decides which criteria exist and in what order: New comes in, Gone is
    // dropped and A moves to index 1. A keeps its own values and its report flag of 0, although
    // the other group declares it with true.
    mine.CopySettingsFrom(other);
    ASSERT_EQ(mine.GetSize(), 2u);
    EXPECT_EQ(mine[0].m_strName, CString("New"));
    EXPECT_EQ(mine[1].m_strName, CString("A"));
    EXPECT_EQ(mine[1].m_bReport, 0);
    EXPECT_EQ(static_cast<CriteriaDouble&>(mine[1]).m_dMeasured, 1.0);
    EXPECT_EQ(mine[1].m_bMeasuredSet, 1);
}

TEST(GeomRelTypeRecord, PrototypesInOrderWithTheirProfilesAndCriteria)
{
    BKWObArray<GeomRelTypeBase> prototypes;
    EXPECT_EQ(GeomRelTypeBase::MakePrototypes(prototypes), 8);
    std::string names;
    for (unsigned long i = 0; i < prototypes.GetSize(); ++i) {
        names += std::string(prototypes[i].GetName()) + " ";
        // Each kind's fit class makes a fit of its own shape.
        const CRuntimeClass* fitClass = prototypes[i].GetFitClass();
        ASSERT_NE(fitClass, nullptr) << prototypes[i].GetName();
        // This check is what permits the static cast of the created object below.
        ASSERT_TRUE(fitClass->IsDerivedFrom(RUNTIME_CLASS(GeomFit)));
        std::unique_ptr<GeomFit> fit(static_cast<GeomFit*>(fitClass->CreateObject()));
        EXPECT_EQ(fit->GetShapeName(), prototypes[i].GetName());
    }
    EXPECT_EQ(names, "Circle Sphere Plane Line Cylinder Cone Paraboloid Ellipse ");
    // The plain base type has no shape of its own, so callers must expect a null fit class.
    EXPECT_EQ(GeomRelTypeBase().GetFitClass(), nullptr);

    // Index 4 is the cylinder by the order of names checked above, and the round trip test uses
    // the same index.
    GeomRelTypeBase& cylinder = prototypes[4];
    EXPECT_TRUE(cylinder.m_fitProfile.Get()->IsKindOf(RUNTIME_CLASS(GFCylProfile)));
    ASSERT_EQ(cylinder.m_criteria.GetSize(), 14u);
    EXPECT_EQ(cylinder.m_criteria[0].m_strName, CString("Diameter"));
    EXPECT_EQ(cylinder.m_criteria[0].m_bReport, 1);
    EXPECT_EQ(cylinder.m_criteria[1].m_bReport, 0); // Radius is hidden
    EXPECT_EQ(prototypes[1].m_criteria[6].m_strName, CString("Sphereicity"));
}

TEST(GeomRelTypeRecord, RoundTripInAListKeepsKindProfileAndCriteria)
{
    BKWObArray<GeomRelTypeBase> stored;
    GeomRelTypeBase::MakePrototypes(stored);
    // Changes one value in the type itself and one in its fit profile, so the test can tell
    // whether both were stored and not just recreated with their defaults.
    stored[4].m_dRms = 0.012;
    stored[4].m_fitProfile.Get()->m_dOffset = 0.5;
    RecordBytes bytes = StoreRecord([&](CArchive& ar) { stored.SerializeObArray(ar); });

    BKWObArray<GeomRelTypeBase> read;
    EXPECT_EQ(LoadRecord(bytes, [&](CArchive& ar) { read.SerializeObArray(ar); }), 0u);
    ASSERT_EQ(read.GetSize(), 8u);
    // The array knows only the base type, so the derived class has to be restored from the record.
    EXPECT_TRUE(read[4].IsKindOf(RUNTIME_CLASS(GeomRelTypeCylinder)));
    EXPECT_EQ(read[4].m_dRms, 0.012);
    // Compares the profiles themselves and not the pointers, which differ between the two lists.
    EXPECT_TRUE(*read[4].m_fitProfile.Get() == *stored[4].m_fitProfile.Get());
    EXPECT_EQ(read[4].m_criteria.GetSize(), 14u);
    EXPECT_TRUE(EveryPrefixThrows(bytes, [](CArchive& ar) {
        BKWObArray<GeomRelTypeBase> list;
        list.SerializeObArray(ar);
    }));
}

TEST(GeomRelTypeRecord, VersionZeroEndsAfterTheStatistics)
{
    // Four numbers and a closing byte, with neither profile nor criteria. The first number is the
    // RMS value and the fourth is the first statistic.
    RecordBytes old = Golden().Byte(0).Double(1).Double(2).Double(3).Double(4).Byte(0);
    GeomRelTypeSphere read;
    // Runs before Load, so the eight criteria counted at the end were already there and reading
    // the short record must leave them alone.
    read.Init();
    Load(old, read);
    EXPECT_EQ(read.m_dRms, 1.0);
    EXPECT_EQ(read.m_dFirstStatistic, 4.0);
    EXPECT_EQ(read.m_criteria.GetSize(), 8u); // as it was before reading
}

} // namespace
