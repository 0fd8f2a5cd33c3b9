// The record of a GD&T check written before datums moved to the feature check: its datum lists
// stand in the check's own part and are read as copies.
#include "gdt/DatumBucket.h"
#include "gdt/GDTCheckBase.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// A check of version 2: the feature check's part, the version, a dropped value, the datum bucket
// (its version, then the three lists as written by lists) and no features.
RecordBytes OldCheck(const std::function<void(CArchive&)>& lists)
{
    return StoreRecord([&](CArchive& ar) {
        FeatureCheckBase base;
        base.SetName("OLD");
        base.Serialize(ar);
        ar << BYTE(2) << 0.5 << BYTE(0);
        lists(ar);
        ar.WriteCount(0);
    });
}

// A datum list record holding the given objects.
void WriteList(CArchive& ar, std::initializer_list<const CObject*> pairs)
{
    ar << BYTE(0);
    ar.WriteCount(DWORD(pairs.size()));
    for (const CObject* pair : pairs)
        ar.WriteObject(pair);
}

TEST(GDTCheckRecord, OldDatumListsTakeWholePairsOnly)
{
    const DatumMaterialPair a(DatumRef(CollectionIndex(0), DatumIndex(0)), MCM(1));
    const DatumMaterialPair b(DatumRef(CollectionIndex(0), DatumIndex(1)), MCM(0));
    const DatumList wrongClass;
    const struct {
        const char* name;
        std::function<void(CArchive&)> lists;
    } damaged[] = {
        {"empty pair",
         [&](CArchive& ar) {
             WriteList(ar, {&a, nullptr});
             WriteList(ar, {});
             WriteList(ar, {});
         }},
        {"pair of another class",
         [&](CArchive& ar) {
             WriteList(ar, {&a});
             WriteList(ar, {&wrongClass});
             WriteList(ar, {});
         }},
        {"pair of the primary list again in the tertiary",
         [&](CArchive& ar) {
             WriteList(ar, {&a});
             WriteList(ar, {&b});
             WriteList(ar, {&a});
         }},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        GDTCheckBase read;
        EXPECT_THROW(LoadRecord(OldCheck(c.lists), [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
        EXPECT_EQ(read.GetDatums().GetDatumCount(), 0) << "no datums taken from a refused record";
    }

    GDTCheckBase read;
    Load(OldCheck([&](CArchive& ar) {
             WriteList(ar, {&a});
             WriteList(ar, {&b});
             WriteList(ar, {});
         }),
         read);
    EXPECT_EQ(read.GetName(), CString("OLD"));
    ASSERT_EQ(read.GetDatums().GetPrimary().GetCount(), 1);
    EXPECT_TRUE(read.GetDatums().GetPrimary().GetPairs()[0].GetDatumRef() == a.GetDatumRef());
    EXPECT_EQ(read.GetDatums().GetSecondary().GetCount(), 1);
    EXPECT_EQ(read.GetDatums().GetTertiary().GetCount(), 0);
}

} // namespace
