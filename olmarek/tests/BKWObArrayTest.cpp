#include "olmarek/BKWObArray.h"
#include "olmarek/BKWObHolder.h"
#include "platform/core/CMemFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// A counted element: every live instance is counted, so tests see what the array deletes.
class Counted : public CObject
{
    DECLARE_SERIAL(Counted)
public:
    Counted() { ++alive; }
    explicit Counted(LONG v) : value(v) { ++alive; }
    Counted(const Counted& other) : CObject(), value(other.value) { ++alive; }
    Counted& operator=(const Counted& other)
    {
        value = other.value;
        return *this;
    }
    ~Counted() override { --alive; }
    bool operator==(const Counted& other) const { return value == other.value; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }

    LONG value = 0;
    static int alive;
};
int Counted::alive = 0;
IMPLEMENT_SERIAL_AS(Counted, CObject, 0, "ObArrayTestCounted")

class CountedWithExtra : public Counted
{
    DECLARE_SERIAL(CountedWithExtra)
public:
    CountedWithExtra() = default;
    CountedWithExtra(LONG v, LONG e) : Counted(v), extra(e) {}
    void Serialize(CArchive& ar) override
    {
        Counted::Serialize(ar);
        if (ar.IsStoring())
            ar << extra;
        else
            ar >> extra;
    }
    LONG extra = 0;
};
IMPLEMENT_SERIAL_AS(CountedWithExtra, Counted, 0, "ObArrayTestCountedWithExtra")

std::vector<LONG> Values(const BKWObArray<Counted>& array)
{
    std::vector<LONG> values;
    for (unsigned long i = 0; i < array.GetSize(); ++i)
        values.push_back(array.GetAt(i) ? array.GetAt(i)->value : -999);
    return values;
}

void Fill(BKWObArray<Counted>& array, std::initializer_list<LONG> values)
{
    for (LONG v : values)
        array.Add(new Counted(v));
}

std::vector<BYTE> Stored(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.Data();
}

void Loaded(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
}

class BKWObArrayTest : public ::testing::Test
{
protected:
    void TearDown() override { EXPECT_EQ(Counted::alive, 0) << "elements leaked or deleted twice"; }
};

TEST_F(BKWObArrayTest, IndexTestsOnEmptyAndFilledArrays)
{
    BKWObArray<Counted> array;
    EXPECT_EQ(array.GetSize(), 0u);
    EXPECT_EQ(array.GetUpperBound(), static_cast<unsigned long>(-1));
    EXPECT_FALSE(array.IsValidIndex(0));
    EXPECT_THROW(array[0], CInvalidArgException);

    Fill(array, {0, 1, 2, 3, 4});
    EXPECT_TRUE(array.IsValidIndex(4));
    EXPECT_FALSE(array.IsValidIndex(5));
    EXPECT_FALSE(array.IsValidIndex(static_cast<unsigned long>(-1)));
    EXPECT_THROW(array.GetAt(5), CInvalidArgException);
    EXPECT_THROW(array.SetAt(5, nullptr), CInvalidArgException);
    EXPECT_THROW(array.DeleteAt(7), CInvalidArgException);
    EXPECT_THROW(array.Swap(0, 5), CInvalidArgException);
    EXPECT_EQ(Values(array), (std::vector<LONG>{0, 1, 2, 3, 4})) << "a refused operation changes nothing";
}

TEST_F(BKWObArrayTest, DeletionSkipsNullSlotsAndRemovalKeepsElements)
{
    BKWObArray<Counted> array;
    Fill(array, {1, 2});
    array.InsertAt(4, new Counted(9)); // grows with null slots at 2 and 3
    EXPECT_EQ(Values(array), (std::vector<LONG>{1, 2, -999, -999, 9}));
    EXPECT_THROW(array[2], CInvalidArgException) << "an empty slot has no element to give";
    array.DeleteAt(2);
    EXPECT_EQ(Values(array), (std::vector<LONG>{1, 2, -999, 9}));
    EXPECT_EQ(Counted::alive, 3);

    Counted* kept = array.GetAt(0);
    array.RemoveAt(0);
    EXPECT_EQ(Counted::alive, 3) << "RemoveAt gives the slot up without deleting";
    delete kept;

    array.DeleteAll();
    EXPECT_EQ(array.GetSize(), 0u);
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(BKWObArrayTest, CopyingAddKeepsTheDynamicClassAndAssignsOnlyTheBasePart)
{
    BKWObArray<Counted> array;
    CountedWithExtra source(5, 77);
    array.Add(static_cast<const Counted&>(source));
    auto* copy = dynamic_cast<CountedWithExtra*>(array.GetAt(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->value, 5);
    EXPECT_EQ(copy->extra, 0) << "only the element type's part is assigned";
}

TEST_F(BKWObArrayTest, DeepCopiesAreIndependentAndCopyFromItselfEmpties)
{
    BKWObArray<Counted> original;
    Fill(original, {1, 2, 3});
    BKWObArray<Counted> copy(original);
    EXPECT_EQ(Values(copy), Values(original));
    EXPECT_NE(copy.GetAt(0), original.GetAt(0));

    original.Copy(original);
    EXPECT_EQ(original.GetSize(), 0u);
    EXPECT_EQ(copy.Append(copy), 3u);
    EXPECT_EQ(Values(copy), (std::vector<LONG>{1, 2, 3, 1, 2, 3}));
}

TEST_F(BKWObArrayTest, DuplicatesAndMatchesAreDeleted)
{
    BKWObArray<Counted> array;
    Fill(array, {1, 2, 1, 1, 3});
    EXPECT_EQ(array.RemoveDuplicates(), 2);
    EXPECT_EQ(Values(array), (std::vector<LONG>{1, 2, 3}));

    BKWObArray<Counted> target;
    Fill(target, {7, 8, 7});
    BKWObArray<Counted> other;
    Fill(other, {7});
    EXPECT_EQ(target.DeleteMatching(other), 1u);
    EXPECT_EQ(Values(target), (std::vector<LONG>{8}));

    // Every element equals itself: matched against itself the array empties, and its former size is
    // the answer.
    BKWObArray<Counted> self;
    Fill(self, {4, 5, 4});
    EXPECT_EQ(self.DeleteMatching(self), 3u);
    EXPECT_EQ(self.GetSize(), 0u);
}

TEST_F(BKWObArrayTest, MoveAllToHandsOwnershipOver)
{
    BKWObArray<Counted> target;
    Fill(target, {1});
    {
        BKWObArray<Counted> source;
        Fill(source, {2, 3});
        Counted* second = source.GetAt(1);
        source.MoveAllTo(target);
        EXPECT_EQ(source.GetSize(), 0u);
        EXPECT_EQ(target.GetAt(2), second);
    }
    EXPECT_EQ(Values(target), (std::vector<LONG>{1, 2, 3})) << "the emptied source deleted nothing";
}

TEST_F(BKWObArrayTest, StoredArrayKeepsClassesAndReplacesFormerElements)
{
    BKWObArray<Counted> array;
    Fill(array, {4});
    array.Add(new CountedWithExtra(6, 60));
    std::vector<BYTE> bytes = Stored([&](CArchive& ar) { array.SerializeObArray(ar); });

    BKWObArray<Counted> loaded;
    Fill(loaded, {99, 98});
    Loaded(bytes, [&](CArchive& ar) { loaded.SerializeObArray(ar); });
    EXPECT_EQ(Values(loaded), (std::vector<LONG>{4, 6}));
    auto* subclass = dynamic_cast<CountedWithExtra*>(loaded.GetAt(1));
    ASSERT_NE(subclass, nullptr);
    EXPECT_EQ(subclass->extra, 60);
    EXPECT_EQ(Counted::alive, 4) << "the loaded array's former elements were deleted";
}

// Every reader of a stored list uses its elements: an empty slot is neither stored nor read.
TEST_F(BKWObArrayTest, EmptySlotsAreNeitherStoredNorRead)
{
    BKWObArray<Counted> gappy;
    Fill(gappy, {4});
    gappy.InsertAt(2, new Counted(6));
    EXPECT_THROW(Stored([&](CArchive& ar) { gappy.SerializeObArray(ar); }), CArchiveException);

    std::vector<BYTE> bytes = Stored([](CArchive& ar) {
        ar.WriteCount(2);
        ar.WriteObject(nullptr);
        Counted one(1);
        ar.WriteObject(&one);
    });
    BKWObArray<Counted> loaded;
    EXPECT_THROW(Loaded(bytes, [&](CArchive& ar) { loaded.SerializeObArray(ar); }), CArchiveException);
    EXPECT_EQ(loaded.GetSize(), 0u);
}

TEST_F(BKWObArrayTest, HostileArchivesEndInArchiveExceptionsWithoutLeaks)
{
    BKWObArray<Counted> one;
    Fill(one, {1});
    std::vector<BYTE> bytes = Stored([&](CArchive& ar) {
        ar.WriteCount(2);
        ar.WriteObject(one.GetAt(0));
        ar.WriteObject(one.GetAt(0)); // a back-reference: the same object owned twice
    });
    BKWObArray<Counted> loaded;
    EXPECT_THROW(Loaded(bytes, [&](CArchive& ar) { loaded.SerializeObArray(ar); }), CArchiveException);

    std::vector<BYTE> huge = Stored([](CArchive& ar) { ar.WriteCount(0x7FFFFFFF); });
    EXPECT_THROW(Loaded(huge, [&](CArchive& ar) { loaded.SerializeObArray(ar); }), CArchiveException);

    std::vector<BYTE> full = Stored([&](CArchive& ar) { one.SerializeObArray(ar); });
    for (std::size_t length = 0; length < full.size(); ++length) {
        std::vector<BYTE> prefix(full.begin(), full.begin() + std::ptrdiff_t(length));
        EXPECT_THROW(Loaded(prefix, [&](CArchive& ar) { loaded.SerializeObArray(ar); }), CArchiveException)
            << "cut to " << length << " bytes";
    }
}

TEST_F(BKWObArrayTest, HolderIsNeverEmptyAndOwnsWhatItHolds)
{
    {
        BKWObHolder<Counted> holder;
        ASSERT_NE(holder.Get(), nullptr);
        auto* replacement = new CountedWithExtra(3, 30);
        holder.Set(replacement);
        EXPECT_EQ(holder.Get(), replacement);
        EXPECT_EQ(Counted::alive, 1) << "the former object was deleted";
        holder.Set(holder.Get());
        EXPECT_EQ(holder.Get()->value, 3) << "handing the holder its own object keeps it";
        EXPECT_EQ(Counted::alive, 1);

        BKWObHolder<Counted> copy;
        copy = holder;
        auto* copied = dynamic_cast<CountedWithExtra*>(copy.Get());
        ASSERT_NE(copied, nullptr);
        EXPECT_NE(copied, replacement);
        EXPECT_EQ(copied->extra, 30) << "a holder copy goes through the object's record";

        std::vector<BYTE> bytes = Stored([&](CArchive& ar) { holder.Serialize(ar); });
        BKWObHolder<Counted> loaded;
        Loaded(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(loaded.Get()->value, 3);
    }
    Counted one(1);
    const std::vector<BYTE> whole = Stored([&](CArchive& ar) {
        ar.WriteCount(1);
        ar.WriteObject(&one);
    });
    const std::vector<std::vector<BYTE>> refused = {
        Stored([](CArchive& ar) { ar.WriteCount(0); }),
        Stored([](CArchive& ar) {
            ar.WriteCount(1);
            ar.WriteObject(nullptr);
        }),
        std::vector<BYTE>(whole.begin(), whole.end() - 1),
    };
    for (const std::vector<BYTE>& bytes : refused) {
        BKWObHolder<Counted> holder;
        EXPECT_THROW(Loaded(bytes, [&](CArchive& ar) { holder.Serialize(ar); }), CArchiveException);
        EXPECT_NE(holder.Get(), nullptr) << "a refused record leaves a holder with an object";
    }
}

} // namespace
