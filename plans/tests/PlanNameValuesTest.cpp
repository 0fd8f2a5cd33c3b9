// The point and object names that plan values hold: their records, their texts and their copies.
#include "plans/values/MPNames.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{

MPPointName PointName(const char* collection, const char* group, const char* target)
{
    MPPointName name;
    name.m_collection = collection;
    name.m_group = group;
    name.m_target = target;
    return name;
}

void ExpectPointName(const MPPointName& name, const char* collection, const char* group, const char* target)
{
    EXPECT_EQ(name.m_collection, CString(collection));
    EXPECT_EQ(name.m_group, CString(group));
    EXPECT_EQ(name.m_target, CString(target));
}

TEST(PlanNameValues, APointNameKeepsItsCollectionLastInItsRecord)
{
    MPPointName older;
    Load(Golden().Byte(0).String("G").String("P1"), older);
    ExpectPointName(older, "", "G", "P1");
    EXPECT_EQ(older.GetText(), CString("::G::P1"));
    EXPECT_EQ(Store(older), Golden().Byte(1).String("G").String("P1").String("").bytes());

    MPPointName named = PointName("Part", "G", "P1");
    const RecordBytes bytes = Store(named);
    EXPECT_EQ(bytes, Golden().Byte(1).String("G").String("P1").String("Part").bytes());
    MPPointName read;
    Load(bytes, read);
    EXPECT_EQ(read.GetText(), CString("Part::G::P1"));
    EXPECT_TRUE(EveryPrefixThrows<MPPointName>(bytes));
}

TEST(PlanNameValues, APointNameTakesThreeOrTwoPartsAndIsCopiedWhole)
{
    const struct {
        const char* text;
        bool taken;
        const char* collection;
        const char* group;
        const char* target;
    } cases[] = {{"Part::G::P1", true, "Part", "G", "P1"},
                 {"G::P1", true, "", "G", "P1"},
                 {"P1", false, "Old", "OG", "OP"}}; // refused: the name stays
    for (const auto& c : cases) {
        MPPointName name = PointName("Old", "OG", "OP");
        EXPECT_EQ(name.SetFromText(c.text), c.taken) << c.text;
        ExpectPointName(name, c.collection, c.group, c.target);
    }
    MPPointName copy = PointName("x", "y", "z");
    copy.CopyFrom(PointName("", "G", "P2"));
    ExpectPointName(copy, "", "G", "P2");
    EXPECT_FALSE(PointName("C", " ", "P").IsValid());
    EXPECT_TRUE(PointName("", "G", "P").IsValid());
}

TEST(PlanNameValues, AnObjectNameTakesItsTypeOnlyWhenAskedAndShowsItWhenNotBlank)
{
    const struct {
        const char* text;
        bool takeType;
        bool valid;
        const char* shown; // the type before was "Plane"
    } cases[] = {{"Part::Datum A::Line", true, true, "Part::Datum A::Line"},
                 {"Part::Datum A::Line", false, true, "Part::Datum A::Plane"},
                 {"Part::Datum A", true, true, "Part::Datum A::Plane"},
                 {"Da:tum", true, true, "::Datum::Plane"}, // no separator: colons removed, no collection
                 {"  ", true, false, "::  ::Plane"},
                 {":", true, false, "::::Plane"}};
    for (const auto& c : cases) {
        MPObjectName name;
        name.m_collection = "Old";
        name.m_type = "Plane";
        EXPECT_EQ(name.SetFromText(c.text, c.takeType), c.valid) << c.text;
        EXPECT_EQ(name.GetText(), CString(c.shown)) << c.text;
    }
    MPObjectName blankType;
    blankType.m_collection = "Part";
    blankType.m_object = "C1";
    blankType.m_type = "  ";
    EXPECT_EQ(blankType.GetText(), CString("Part::C1"));

    MPObjectName older;
    Load(Golden().Byte(0).String("Part").String("C1"), older); // a version 0 record holds no type
    EXPECT_EQ(older.GetText(), CString("Part::C1"));
    MPObjectName copy;
    copy.CopyFrom(older);
    copy.m_type = "Circle";
    const RecordBytes bytes = Store(copy);
    EXPECT_EQ(bytes, Golden().Byte(1).String("Part").String("C1").String("Circle").bytes());
    MPObjectName read;
    Load(bytes, read);
    EXPECT_EQ(read.GetText(), CString("Part::C1::Circle"));
    EXPECT_EQ(older.m_type, CString()) << "a copy is its own";
}

} // namespace
