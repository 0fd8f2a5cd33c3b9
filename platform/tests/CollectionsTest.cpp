/*
 * Exercises the list and map containers, both in memory and through an archive. Two helpers write
 * a container to a memory file and read one back, so tests can compare exact bytes as well as
 * contents. Loading adds to what the container already holds. The object containers hold plain
 * pointers, so the tests take ownership of the objects that loading creates.
 */
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Lists.h"
#include "platform/core/Maps.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The smallest object that can pass through an archive. Loading creates it with the default
// constructor and then fills it through Serialize, so both are needed along with the serial
// macros.
class Marker : public CObject {
    DECLARE_SERIAL(Marker)
public:
    Marker() = default;
    explicit Marker(LONG id) : m_id(id) {}
    // One function serves both directions, so the two branches must handle the same fields in the
    // same order.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_id;
        else
            ar >> m_id;
    }
    LONG m_id = 0;
};
IMPLEMENT_SERIAL(Marker, CObject, 0)

std::vector<CString> Contents(const CStringList& list)
{
    // GetNext returns the current element and moves the position on; it becomes null after the
    // tail, which ends the loop. An empty list starts with null and gives an empty vector.
    std::vector<CString> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(list.GetNext(pos));
    return out;
}

// Takes a non-const reference because the same Serialize call can also load.
template <class T>
std::vector<BYTE> Store(T& container)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    container.Serialize(ar);
    // The archive buffers its output, so it must be closed before the file's bytes are read.
    ar.Close();
    return file.Data();
}

template <class T>
void Load(T& container, const std::vector<BYTE>& bytes)
{
    // The container is not cleared first, and an exception from Serialize reaches the caller. The
    // file is declared before the archive so that it outlives it.
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    container.Serialize(ar);
}

TEST(CList, PositionsStayValidWhileOthersChange)
{
    CStringList list;
    // The positions of "b" and "d" are kept through the inserts and removals below and must still
    // refer to the same nodes.
    POSITION b = list.AddTail("b");
    list.AddHead("a");
    POSITION d = list.AddTail("d");
    list.InsertBefore(d, "c");
    list.InsertAfter(d, "e");
    EXPECT_EQ(Contents(list), (std::vector<CString>{"a", "b", "c", "d", "e"}));

    list.RemoveAt(list.Find("c"));
    EXPECT_EQ(list.GetAt(b), "b");
    list.SetAt(d, "D");
    EXPECT_EQ(Contents(list), (std::vector<CString>{"a", "b", "D", "e"}));

    EXPECT_EQ(list.RemoveHead(), "a");
    EXPECT_EQ(list.RemoveTail(), "e");
    EXPECT_EQ(list.GetCount(), 2);
    // With both ends removed the list is "b", "D", so index 1 is the last valid one and index 2
    // gives null.
    EXPECT_EQ(list.GetAt(list.FindIndex(1)), "D");
    EXPECT_EQ(list.FindIndex(2), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.Find("missing"), nullptr);

    // Walking backwards, and removing the node just visited.
    std::vector<CString> backwards;
    for (POSITION pos = list.GetTailPosition(); pos;) {
        // GetPrev moves the position off the node before that node is removed, so the walk can
        // continue.
        POSITION here = pos;
        backwards.push_back(list.GetPrev(pos));
        list.RemoveAt(here);
    }
    EXPECT_EQ(backwards, (std::vector<CString>{"D", "b"}));
    EXPECT_TRUE(list.IsEmpty());
}

TEST(CList, BadUseThrows)
{
    CPtrList list;
    EXPECT_THROW(list.GetHead(), CInvalidArgException);
    EXPECT_THROW(list.RemoveTail(), CInvalidArgException);
    // GetNext updates its argument, so it needs a variable and not a bare nullptr.
    POSITION none = nullptr;
    EXPECT_THROW(list.GetNext(none), CInvalidArgException);
    EXPECT_THROW(list.RemoveAt(nullptr), CInvalidArgException);
    // A null position inserts at the ends.
    int x = 0, y = 0;
    list.InsertAfter(nullptr, &x);
    // This lands ahead of x, so inserting before null means at the head.
    list.InsertBefore(nullptr, &y);
    EXPECT_EQ(list.GetHead(), &y);
    EXPECT_EQ(list.GetTail(), &x);
}

TEST(CList, AddsAListToItself)
{
    CStringList list;
    list.AddTail("a");
    list.AddTail("b");
    // The copy must stop at the elements present when the call began, or it would chase its own
    // additions. The count goes from 2 to 4, then to 8.
    list.AddTail(&list);
    list.AddHead(&list);
    EXPECT_EQ(Contents(list), (std::vector<CString>{"a", "b", "a", "b", "a", "b", "a", "b"}));
}

TEST(CStringList, ArchiveIsCountThenStrings)
{
    CStringList list;
    list.AddTail("ab");
    list.AddTail("");
    // The length counts characters: "ab" has 2 and then four bytes, while the empty string has 0
    // and nothing after it.
    std::vector<BYTE> bytes = Store(list);
    // WORD count 2, then each string as the UTF-16 marker (FF FE FF) and a byte length.
    EXPECT_EQ(bytes, (std::vector<BYTE>{2, 0, 0xFF, 0xFE, 0xFF, 2, 'a', 0, 'b', 0, 0xFF, 0xFE, 0xFF, 0}));

    CStringList loaded;
    loaded.AddTail("kept");
    Load(loaded, bytes);
    EXPECT_EQ(Contents(loaded), (std::vector<CString>{"kept", "ab", ""}));
}

TEST(CStringList, HostileCountIsRefused)
{
    CStringList loaded;
    EXPECT_THROW(Load(loaded, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 'a'}), CArchiveException);
    // The count promises three strings but the data holds one, so loading must throw and not
    // return a short list.
    EXPECT_THROW(Load(loaded, {3, 0, 1, 'a'}), CArchiveException);
}

TEST(CObList, ArchiveRoundTripKeepsSharedObjectsShared)
{
    // Both objects live on the stack, so the list must not delete them.
    Marker one(1), two(2);
    CObList list;
    list.AddTail(&one);
    list.AddTail(&two);
    list.AddTail(&one);
    // AddTail also accepts a pointer to a list, so the cast selects the overload for a single
    // element.
    list.AddTail(static_cast<CObject*>(nullptr));
    std::vector<BYTE> bytes = Store(list);

    CObList loaded;
    Load(loaded, bytes);
    ASSERT_EQ(loaded.GetCount(), 4);
    // Just the first two elements get an owner. The third is the same pointer as the first, and
    // owning it again would delete it twice.
    std::unique_ptr<CObject> first(loaded.GetAt(loaded.FindIndex(0)));
    std::unique_ptr<CObject> second(loaded.GetAt(loaded.FindIndex(1)));
    auto* a = DYNAMIC_DOWNCAST(Marker, first.get());
    auto* b = DYNAMIC_DOWNCAST(Marker, second.get());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->m_id, 1);
    EXPECT_EQ(b->m_id, 2);
    EXPECT_EQ(loaded.GetAt(loaded.FindIndex(2)), first.get());
    EXPECT_EQ(loaded.GetTail(), nullptr);
}

TEST(CMapStringToString, LookupSetRemoveAndIterate)
{
    CMapStringToString map(10);
    map.SetAt("GDTLOGGING", "");
    map["MZPDF"] = "";
    map.SetAt("KEY", "a=b");
    // Setting an existing key replaces its value, so four assignments leave three entries.
    map.SetAt("KEY", "c");
    CString value;
    EXPECT_TRUE(map.Lookup("KEY", value));
    EXPECT_EQ(value, "c");
    EXPECT_FALSE(map.Lookup("key", value)); // keys are case-sensitive
    EXPECT_EQ(map.GetCount(), 3);

    // Entries come in the order they were first added; removing the visited one is allowed.
    std::vector<CString> keys;
    CString key;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        // The position moves on and the key is copied out before the entry is removed, so neither
        // depends on the removed entry.
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
        if (key == "MZPDF")
            map.RemoveKey(key);
    }
    EXPECT_EQ(keys, (std::vector<CString>{"GDTLOGGING", "MZPDF", "KEY"}));
    EXPECT_FALSE(map.RemoveKey("MZPDF"));
    EXPECT_EQ(map.GetCount(), 2);
    map.RemoveAll();
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(CMapStringToString, ArchiveIsCountThenKeyValuePairs)
{
    CMapStringToString map;
    map.SetAt("k", "v");
    std::vector<BYTE> bytes = Store(map);
    EXPECT_EQ(bytes, (std::vector<BYTE>{1, 0, 0xFF, 0xFE, 0xFF, 1, 'k', 0, 0xFF, 0xFE, 0xFF, 1, 'v', 0}));

    CMapStringToString loaded;
    // Loading merges: "k" is overwritten and "other" stays, which leaves two entries.
    loaded.SetAt("k", "old");
    loaded.SetAt("other", "x");
    Load(loaded, bytes);
    CString value;
    EXPECT_TRUE(loaded.Lookup("k", value));
    EXPECT_EQ(value, "v");
    EXPECT_EQ(loaded.GetCount(), 2);

    CMapStringToString truncated;
    // Without its last byte the final character is incomplete, so the read must throw and not give
    // a shortened value.
    EXPECT_THROW(Load(truncated, std::vector<BYTE>(bytes.begin(), bytes.end() - 1)), CArchiveException);
}

TEST(CMapStringToOb, ArchiveRoundTrip)
{
    Marker seven(7);
    CMapStringToOb map;
    map.SetAt("var", &seven);
    // A null value still makes an entry, so after loading the lookup succeeds and returns null.
    map.SetAt("none", nullptr);
    std::vector<BYTE> bytes = Store(map);

    CMapStringToOb loaded;
    Load(loaded, bytes);
    CObject* object = nullptr;
    ASSERT_TRUE(loaded.Lookup("var", object));
    // Takes ownership before the next assertion, which could leave the test early.
    std::unique_ptr<CObject> owned(object);
    auto* marker = DYNAMIC_DOWNCAST(Marker, object);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->m_id, 7);
    ASSERT_TRUE(loaded.Lookup("none", object));
    EXPECT_EQ(object, nullptr);
}

TEST(CMap, PointerKeys)
{
    int a = 0, b = 0;
    CMapPtrToPtr snapshot;
    snapshot.SetAt(&a, nullptr);
    // Starts as non-null, so the null seen afterwards proves that Lookup wrote the stored value.
    void* value = &b;
    EXPECT_TRUE(snapshot.Lookup(&a, value));
    EXPECT_EQ(value, nullptr);
    EXPECT_FALSE(snapshot.Lookup(&b, value));

    CMap<DWORD, DWORD, CString, const CString&> names;
    names[5] = "five";
    names.SetAt(6, "six");
    CString name;
    EXPECT_TRUE(names.Lookup(5, name));
    EXPECT_EQ(name, "five");
    EXPECT_EQ(names.GetCount(), 2);
}

} // namespace
