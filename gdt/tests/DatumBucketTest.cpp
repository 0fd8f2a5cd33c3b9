/*
 * Checks the three-tier datum bucket, whose lists hold pairs of a datum reference and a material
 * modifier. A reference is a collection index and a datum index, so it has to be renumbered
 * whenever datums or collections are removed or change places. The bucket tests call the
 * renumbering methods directly and set up no current document. The DatumJob tests reorder and
 * remove datums in a job instead, and expect the buckets of its feature checks to follow and the
 * names to come out unchanged.
 */
#include "gdt/DatumBucket.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/GDTSymbolFont.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{

// Builds a reference from bare numbers, so a test can also name a datum that does not exist.
DatumRef Ref(int collection, int datum)
{
    return DatumRef(CollectionIndex(collection), DatumIndex(datum));
}

// The default modifier, kind 0, is one that adds no text to the datum's name.
void Add(DatumList& list, int collection, int datum, int modifier = 0)
{
    list.GetPairs().Add(new DatumMaterialPair(Ref(collection, datum), MCM(modifier)));
}

// The datum indices of a list, for comparisons.
std::vector<int> Indices(const DatumList& list)
{
    // Reads the datum index alone, so pairs of different collections with the same datum index
    // look alike here.
    std::vector<int> indices;
    for (unsigned long i = 0; i < list.GetPairs().GetSize(); ++i)
        indices.push_back(list.GetPairs().GetAt(i)->GetDatumRef().GetDatumIndex().GetIndex());
    return indices;
}

// A job with one collection holding datums A to E, current while the test runs.
class DatumJob : public ::testing::Test
{
protected:
    // The job is made current before any datum is built, because a new datum takes its text height
    // from the current job's units.
    void SetUp() override
    {
        SetCurrentDoc(&doc);
        auto* collection = new Collection;
        collection->SetName("PART");
        doc.GetDatabase().AddCollection(collection);
        // The datums get the indices 0 to 4 in this order, which the tests below use as plain
        // numbers.
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            auto* datum = new DatumBase;
            datum->SetName(name);
            collection->GetDatums().Add(datum);
        }
    }
    void TearDown() override { SetCurrentDoc(nullptr); }
    CollectionGDTDatums& Datums() { return doc.GetDatabase().GetAt(0)->GetDatums(); }
    // Joins the one-letter names in list order, so the job starts as ABCDE.
    std::string Order()
    {
        std::string names;
        for (unsigned long i = 0; i < Datums().GetSize(); ++i)
            names += Datums().GetAt(DatumIndex(int(i)))->GetName().GetString();
        return names;
    }
    CTDoc doc;
};
} // namespace

// A gap is an empty tier with a filled one after it; empty tiers at the end are none. With nothing
// in primary, 1 in secondary and 2 in tertiary, each list moves up one tier, giving 1, 2 and
// empty. A bucket without a gap comes through unchanged.
TEST(DatumBucket, CompactingClosesGapsAndKeepsTheOrder)
{
    struct Case {
        std::vector<int> primary, secondary, tertiary;
        std::vector<int> expectPrimary, expectSecondary, expectTertiary;
        bool gap;
    } cases[] = {
        {{}, {}, {2}, {2}, {}, {}, true},
        {{0}, {}, {2}, {0}, {2}, {}, true},
        {{}, {1}, {}, {1}, {}, {}, true},
        {{}, {1}, {2}, {1}, {2}, {}, true},
        {{0}, {1}, {2}, {0}, {1}, {2}, false},
        {{0}, {1}, {}, {0}, {1}, {}, false},
    };
    for (const Case& c : cases) {
        DatumBucket bucket;
        for (int d : c.primary)
            Add(bucket.GetPrimary(), 0, d);
        for (int d : c.secondary)
            Add(bucket.GetSecondary(), 0, d);
        for (int d : c.tertiary)
            Add(bucket.GetTertiary(), 0, d);
        EXPECT_EQ(bucket.HasGap(), c.gap);
        bucket.CompactCompartments();
        EXPECT_FALSE(bucket.HasGap());
        EXPECT_EQ(Indices(bucket.GetPrimary()), c.expectPrimary);
        EXPECT_EQ(Indices(bucket.GetSecondary()), c.expectSecondary);
        EXPECT_EQ(Indices(bucket.GetTertiary()), c.expectTertiary);
    }
}

TEST(DatumBucket, RemovalAndExchangeFollowTheDatums)
{
    DatumBucket bucket;
    Add(bucket.GetPrimary(), 0, 1);
    Add(bucket.GetPrimary(), 0, 2);
    Add(bucket.GetSecondary(), 0, 3);
    Add(bucket.GetTertiary(), 1, 3); // another collection
    // Datum 2 of collection 0 goes: its pair is dropped, 1 stays, and 3 becomes 2 because it stood
    // behind the removed one. The 3 in tertiary belongs to collection 1 and keeps its number.
    bucket.OnDatumRemoved(Ref(0, 2));
    EXPECT_EQ(Indices(bucket.GetPrimary()), (std::vector<int>{1}));
    EXPECT_EQ(Indices(bucket.GetSecondary()), (std::vector<int>{2}));
    EXPECT_EQ(Indices(bucket.GetTertiary()), (std::vector<int>{3}));

    // The pairs stay in their tiers and exchange numbers, so each still means the same datum after
    // the two have changed places.
    bucket.OnDatumsSwapped(Ref(0, 1), Ref(0, 2));
    EXPECT_EQ(Indices(bucket.GetPrimary()), (std::vector<int>{2}));
    EXPECT_EQ(Indices(bucket.GetSecondary()), (std::vector<int>{1}));

    // The pairs of collection 0 go, leaving one, and that pair's collection index drops from 1 to
    // 0.
    bucket.OnCollectionRemoved(CollectionRef(CollectionIndex(0)));
    EXPECT_EQ(bucket.GetDatumCount(), 1);
    EXPECT_EQ(bucket.GetTertiary().GetPairs().GetAt(0)->GetDatumRef().GetCollectionIndex().GetIndex(), 0)
        << "a later collection moves down";
}

TEST(DatumBucket, StoredFormsRoundTrip)
{
    DatumRef ref = Ref(1, 4);
    // Compared with literal bytes and not merely read back, so a change made alike in writing and
    // reading still fails here.
    EXPECT_EQ(Store(ref), RecordBytes(Golden().Byte(0).Byte(0).Int(1).Byte(0).Byte(0).Int(4)));

    MCM lmc(2);
    EXPECT_EQ(Store(lmc), RecordBytes(Golden().Byte(0).Word(2)));

    DatumBucket bucket;
    Add(bucket.GetPrimary(), 0, 0, 1);
    Add(bucket.GetPrimary(), 0, 1);
    // This kind of pair carries its own name and its own datum. The two names are stored
    // separately, so both are set and both are checked after loading.
    auto* own = new DatumMaterialPairNoRef;
    own->SetName("X");
    own->GetDatum()->SetName("X");
    bucket.GetTertiary().GetPairs().Add(own);
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) { bucket.Serialize(ar); });
    DatumBucket read;
    LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(Indices(read.GetPrimary()), (std::vector<int>{0, 1}));
    EXPECT_EQ(read.GetPrimary().GetPairs().GetAt(0)->GetModifier().GetKind(), 1);
    EXPECT_EQ(read.GetSecondary().GetCount(), 0);
    ASSERT_EQ(read.GetTertiary().GetCount(), 1);
    auto* readOwn = dynamic_cast<DatumMaterialPairNoRef*>(read.GetTertiary().GetPairs().GetAt(0));
    ASSERT_NE(readOwn, nullptr) << "each pair keeps its class";
    EXPECT_EQ(readOwn->GetName(), "X");
    EXPECT_EQ(readOwn->GetDatum()->GetName(), "X");

    // A copy keeps the class of each pair.
    DatumBucket copy = read;
    EXPECT_NE(dynamic_cast<DatumMaterialPairNoRef*>(copy.GetTertiary().GetPairs().GetAt(0)), nullptr);
}

// The engine code is not the kind: kind 3 gives code 0 and no text, just like kind 0, while kind 4
// gives code 3. A symbol of 0 in the table means an empty symbol text is expected.
TEST(MaterialModifier, TextsAndEngineCodes)
{
    struct Case {
        int kind;
        const char* text;
        int symbol;
        int code;
    } cases[] = {{0, "", 0, 0}, {1, "(M)", 246, 1}, {2, "(L)", 249, 2}, {3, "", 0, 0}, {4, "(R)", 245, 3}};
    for (const Case& c : cases) {
        const MCM modifier(c.kind);
        EXPECT_EQ(modifier.GetText(), c.text) << c.kind;
        EXPECT_EQ(modifier.GetSymbolText(), c.symbol ? GDTSymbolChar(c.symbol) : CString()) << c.kind;
        EXPECT_EQ(modifier.GetEngineCode(), c.code) << c.kind;
    }
}

TEST_F(DatumJob, TextsNameTheDatumsAndAMissingDatumIsNoCrash)
{
    DatumList list;
    Add(list, 0, 0, 1);
    Add(list, 0, 1);
    EXPECT_EQ(list.GetText(), "A" + GDTSymbolChar(246) + "-B");
    EXPECT_EQ(list.GetNamesText(), "A-B");

    Add(list, 0, 0);
    Add(list, 0, 7); // no such datum
    CArray<DatumBase*> datums;
    // The list now names 0, 1, 0 and 7, so four pairs give two datums.
    list.CollectDatums(datums);
    ASSERT_EQ(datums.GetSize(), 2) << "A once, the missing datum left out";
    EXPECT_EQ(datums.GetAt(0)->GetName(), "A");
    EXPECT_EQ(list.GetPairs().GetAt(3)->GetDatum(), nullptr);
    EXPECT_EQ(list.GetPairs().GetAt(3)->GetText(), "");
}

// A pair made without a datum, as the property rows and the annotation import make them, names no
// datum of the job: what happens to the job's first datum leaves it alone.
TEST_F(DatumJob, APairWithoutADatumFollowsNoDatumOfTheJob)
{
    const DatumRef none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetCollectionIndex().GetIndex(), -1);
    EXPECT_EQ(none.GetDatumIndex().GetIndex(), -1);
    EXPECT_EQ(DatumMaterialPair().GetDatum(), nullptr);

    // The check is put into the collection so that the reorder and the removal below can reach its
    // bucket.
    auto* check = new FeatureCheckBase;
    doc.GetDatabase().GetAt(0)->GetFeatureChecks().Add(check);
    auto* own = new DatumMaterialPairNoRef;
    own->SetName("X");
    own->GetHeldDatum().Set(new DatumBase);
    check->GetDatums().GetPrimary().GetPairs().Add(own);
    Add(check->GetDatums().GetSecondary(), 0, 1); // B

    Datums().GetAt(DatumIndex(2))->ChangeOrder(2); // C and A exchanged
    // The exchange turned ABCDE into CBADE, so A is now at index 2 and removing it leaves CBDE. B
    // is at index 1 throughout.
    doc.GetDatabase().RemoveDatum(Ref(0, 2));      // A
    EXPECT_EQ(Order(), "CBDE");
    ASSERT_EQ(check->GetDatums().GetPrimary().GetCount(), 1);
    EXPECT_EQ(check->GetDatums().GetPrimary().GetPairs().GetAt(0), own);
    EXPECT_EQ(own->GetDatumRef().GetDatumIndex().GetIndex(), -1);
    EXPECT_EQ(check->GetDatums().GetSecondary().GetText(), "B");
}

TEST_F(DatumJob, ANewDatumsTextIsFourTenthsOfAnInchInTheJobsUnits)
{
    EXPECT_DOUBLE_EQ(DatumBase().m_textHeight, 0.4);
    // The height is set when a datum is built, so a new one is made after the change of units: 0.4
    // times 25.4 is 10.16.
    doc.m_nUnits = 2; // millimetres
    EXPECT_DOUBLE_EQ(DatumBase().m_textHeight, 0.4 * 25.4);
}

// The argument of ChangeOrder picks the move: 2 exchanges with the first datum, 3 with the last, 0
// goes one place up and 1 one place down.
TEST_F(DatumJob, MovingToTopOrBottomMovesAndChecksFollow)
{
    auto* check = new FeatureCheckBase;
    doc.GetDatabase().GetAt(0)->GetFeatureChecks().Add(check);
    Add(check->GetDatums().GetPrimary(), 0, 2);   // C
    Add(check->GetDatums().GetSecondary(), 0, 0); // A

    // C goes from index 2 to 0 and A from 0 to 2, so the check's two references must change
    // numbers for the texts to stay C and A.
    Datums().GetAt(DatumIndex(2))->ChangeOrder(2);
    EXPECT_EQ(Order(), "CBADE") << "exchanged with the first; the datums between keep their places";
    EXPECT_EQ(check->GetDatums().GetPrimary().GetText(), "C");
    EXPECT_EQ(check->GetDatums().GetSecondary().GetText(), "A");

    // B at index 1 changes places with E at the end, which turns CBADE into CEADB.
    Datums().GetAt(DatumIndex(1))->ChangeOrder(3);
    EXPECT_EQ(Order(), "CEADB");
    EXPECT_EQ(check->GetDatums().GetSecondary().GetText(), "A");

    Datums().GetAt(DatumIndex(0))->ChangeOrder(0);
    Datums().GetAt(DatumIndex(4))->ChangeOrder(1);
    EXPECT_EQ(Order(), "CEADB") << "nothing moves past either end";
    // E at index 1 changes places with its next neighbour A.
    Datums().GetAt(DatumIndex(1))->ChangeOrder(1);
    EXPECT_EQ(Order(), "CAEDB");
}
