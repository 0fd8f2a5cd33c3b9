#include "platform/archive/CArchive.h"
#include "platform/archive/OwnedObjects.h"
#include "platform/core/Arrays.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

void Load(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Ascii(const char* s) { return Bytes(s, s + std::strlen(s)); }

// A small serialisable class for the object-reference tests.
class Node : public CObject {
    DECLARE_SERIAL(Node)
public:
    Node() = default;
    explicit Node(WORD v) : value(v) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << value << next;
        else
            ar >> value >> next;
    }
    WORD value = 0;
    Node* next = nullptr;
};
IMPLEMENT_SERIAL(Node, CObject, 0)

class OtherNode : public CObject {
    DECLARE_SERIAL(OtherNode)
};
IMPLEMENT_SERIAL(OtherNode, CObject, 0)

} // namespace

TEST(ArchiveScalars, LittleEndianGoldenBytes)
{
    Bytes bytes = Store([](CArchive& ar) {
        ar << BYTE(0x12) << WORD(0x3456) << DWORD(0x789ABCDE) << LONG(-2) << 1.0 << float(-2.0f)
           << LONGLONG(-1);
    });
    Bytes expected = {0x12, 0x56, 0x34, 0xDE, 0xBC, 0x9A, 0x78, 0xFE, 0xFF, 0xFF, 0xFF,
                      0,    0,    0,    0,    0,    0,    0xF0, 0x3F, 0,    0,    0,
                      0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(bytes, expected);
    Load(bytes, [](CArchive& ar) {
        BYTE b;
        WORD w;
        DWORD d;
        LONG l;
        double x;
        float f;
        LONGLONG q;
        ar >> b >> w >> d >> l >> x >> f >> q;
        EXPECT_EQ(b, 0x12);
        EXPECT_EQ(w, 0x3456);
        EXPECT_EQ(d, 0x789ABCDEu);
        EXPECT_EQ(l, -2);
        EXPECT_EQ(x, 1.0);
        EXPECT_EQ(f, -2.0f);
        EXPECT_EQ(q, -1);
    });
}

TEST(ArchiveStrings, LengthFormsGoldenBytes)
{
    struct Case {
        std::size_t length;
        Bytes header;
    };
    const Case cases[] = {
        {0, {0xFF, 0xFE, 0xFF, 0x00}},
        {3, {0xFF, 0xFE, 0xFF, 0x03}},
        {254, {0xFF, 0xFE, 0xFF, 0xFE}},
        {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        CString text(std::string(c.length, 'a'));
        Bytes bytes = Store([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(bytes.size(), c.header.size() + 2 * c.length) << c.length;
        EXPECT_TRUE(std::equal(c.header.begin(), c.header.end(), bytes.begin())) << c.length;
        if (c.length) {
            EXPECT_EQ(bytes[c.header.size()], 'a');
        }
        Load(bytes, [&](CArchive& ar) {
            CString back;
            ar >> back;
            EXPECT_EQ(back, text) << c.length;
        });
    }
}

// A length of 0xFFFFFFFF or more follows 0xFFFFFFFF as 64 bits: read as any other, and a stated length
// beyond the data is the archive's end.
TEST(ArchiveStrings, SixtyFourBitLengthsAreRead)
{
    const Bytes marker{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    Load(Concat({marker, {0x02, 0, 0, 0, 0, 0, 0, 0}, {'H', 0, 'i', 0}}), [](CArchive& ar) {
        CString text;
        ar >> text;
        EXPECT_EQ(text, CString("Hi"));
    });
    for (const Bytes& length : {Bytes{0x03, 0, 0, 0, 0, 0, 0, 0}, Bytes{0, 0, 0, 0, 0x01, 0, 0, 0},
                                Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}) {
        try {
            Load(Concat({marker, length, {'H', 0, 'i', 0}}), [](CArchive& ar) {
                CString text;
                ar >> text;
            });
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}

TEST(ArchiveStrings, NonAsciiTextIsUtf16)
{
    CString text("Ø5 µm ≤ 𝔸"); // includes a character outside the basic plane
    Bytes bytes = Store([&](CArchive& ar) { ar << text; });
    Bytes expected = {0xFF, 0xFE, 0xFF, 10,   0xD8, 0x00, '5',  0x00, ' ',  0x00, 0xB5, 0x00, 'm',
                      0x00, ' ',  0x00, 0x64, 0x22, ' ',  0x00, 0x35, 0xD8, 0x38, 0xDD};
    EXPECT_EQ(bytes, expected);
    Load(bytes, [&](CArchive& ar) {
        CString back;
        ar >> back;
        EXPECT_EQ(back, text);
    });
}

TEST(ArchiveStrings, EightBitFormIsRead)
{
    struct Case {
        Bytes bytes;
        const char* text;
    };
    std::string longText(300, 'x');
    Bytes longForm = Concat({{0xFF, 0x2C, 0x01}, Bytes(300, 'x')});
    const Case cases[] = {
        {{0x00}, ""},
        {Concat({{0x05}, Ascii("Plane")}), "Plane"},
        {{0x03, 'a', 0xB0, 0x80}, "a°€"}, // Windows code page
        {longForm, longText.c_str()},
    };
    for (const Case& c : cases) {
        Load(c.bytes, [&](CArchive& ar) {
            CString back;
            ar >> back;
            EXPECT_EQ(back, CString(c.text));
        });
    }
}

TEST(ArchiveObjects, ClassTagsIndicesAndBackReferences)
{
    auto first = std::make_unique<Node>(7);
    auto second = std::make_unique<Node>(8);
    first->next = second.get();
    second->next = first.get(); // a cycle: back-reference to an object being written
    Bytes bytes = Store([&](CArchive& ar) {
        ar << first.get();
        ar << second.get();
        ar << static_cast<CObject*>(nullptr);
    });
    Bytes expected = Concat({
        {0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}, Ascii("Node"), // new class, schema 0: index 1
        {0x07, 0x00},                                        // first (index 2): value
        {0x01, 0x80},                                        // its next: class index 1, new object (index 3)
        {0x08, 0x00},                                        // second: value
        {0x02, 0x00},                                        // its next: back-reference to index 2
        {0x03, 0x00},                                        // second again: back-reference to index 3
        {0x00, 0x00},                                        // null
    });
    EXPECT_EQ(bytes, expected);

    Load(bytes, [](CArchive& ar) {
        Node* a = nullptr;
        Node* b = nullptr;
        Node* none = reinterpret_cast<Node*>(1);
        ar >> a >> b >> none;
        std::unique_ptr<Node> ownA(a), ownB(b);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->value, 7);
        EXPECT_EQ(a->next, b);
        EXPECT_EQ(b->value, 8);
        EXPECT_EQ(b->next, a);
        EXPECT_EQ(none, nullptr);
    });
}

TEST(ArchiveObjects, FrameworkArraysUnderTheirOwnNames)
{
    CStringArray names;
    names.Add("A");
    names.Add("B");
    Bytes bytes = Store([&](CArchive& ar) { ar << &names; });
    Bytes expected = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x0C, 0x00},
                             Ascii("CStringArray"),
                             {0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'A', 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'B', 0x00}});
    EXPECT_EQ(bytes, expected);
    Load(bytes, [](CArchive& ar) {
        CStringArray* back = nullptr;
        ar >> back;
        std::unique_ptr<CStringArray> own(back);
        ASSERT_EQ(back->GetSize(), 2);
        EXPECT_EQ(back->GetAt(1), "B");
    });
}

TEST(ArchiveCounts, WordOrEscapedDword)
{
    EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(3); }), (Bytes{0x03, 0x00}));
    EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFE); }), (Bytes{0xFE, 0xFF}));
    EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFF); }), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
}

// Every malformed stream ends in an archive exception with a message.
TEST(ArchiveHostileInput, BadStreamsThrow)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<void(CArchive&)> read;
    };
    auto readNode = [](CArchive& ar) {
        Node* n = nullptr;
        ar >> n;
        delete n;
    };
    auto readString = [](CArchive& ar) {
        CString s;
        ar >> s;
    };
    const Case cases[] = {
        {"truncated scalar", {0x01}, [](CArchive& ar) { DWORD d; ar >> d; }},
        {"string longer than stream", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, readString},
        {"huge count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, [](CArchive& ar) { ar.ReadCount(); }},
        {"huge string array", {0xFF, 0xFF, 0x0C, 0x00, 'C', 'S', 't', 'r', 'i', 'n', 'g', 'A', 'r', 'r', 'a', 'y',
                               0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
         [](CArchive& ar) { ar.ReadObject(nullptr); }},
        {"unknown class", Concat({{0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00}, Ascii("Bogus")}), readNode},
        {"wrong schema", Concat({{0xFF, 0xFF, 0x03, 0x00, 0x04, 0x00}, Ascii("Node"), {0, 0, 0, 0}}), readNode},
        {"class name too long", {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0x7F}, readNode},
        {"wrong class", Concat({{0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00}, Ascii("OtherNode")}), readNode},
        {"object index never written", {0x05, 0x00}, readNode},
        {"class index never written", {0x05, 0x80}, readNode},
        {"object index names a class",
         Concat({{0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}, Ascii("Node"), {0x01, 0x00}, {0x01, 0x00}}), readNode},
        {"truncated object", Concat({{0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}, Ascii("Node"), {0x01}}), readNode},
        {"big tag truncated", {0xFF, 0x7F, 0x01}, readNode},
    };
    for (const Case& c : cases) {
        try {
            Load(c.bytes, c.read);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const CArchiveException& e) {
            EXPECT_STRNE(e.what(), "") << c.name;
        }
    }
}

TEST(ArchiveHostileInput, DeepNestingIsRefused)
{
    // A chain of new objects, each the next of the one before, far deeper than any job nests.
    Bytes bytes = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}, Ascii("Node"), {0x00, 0x00}});
    for (int i = 0; i < 5000; ++i)
        bytes.insert(bytes.end(), {0x01, 0x80, 0x00, 0x00});
    bytes.insert(bytes.end(), {0x00, 0x00});
    EXPECT_THROW(Load(bytes,
                      [](CArchive& ar) {
                          Node* n = nullptr;
                          ar >> n;
                      }),
                 CArchiveException);
}

TEST(ArchiveDirection, WrongDirectionThrows)
{
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    BYTE b;
    EXPECT_THROW(storing >> b, CArchiveException);
    CMemFile input(Bytes{1});
    CArchive loading(&input, CArchive::load);
    EXPECT_THROW(loading << BYTE(1), CArchiveException);
}

// Objects a reader drops leave the reference map with it: a later reference to one of them, or to
// an object it owned, is refused instead of reaching freed memory; their class stays known.
TEST(ArchiveObjects, DroppedObjectsCannotBeReferencedLater)
{
    const Bytes dropped = Concat({
        {0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}, Ascii("Node"), // new class (index 1), new object (index 2)
        {0x07, 0x00},                                        // its value
        {0x01, 0x80, 0x08, 0x00, 0x00, 0x00},                // its next: a new object (index 3)
    });
    auto readAfterDropping = [&](const Bytes& more) {
        Load(Concat({dropped, more}), [](CArchive& ar) {
            {
                CArchive::DroppedObjects forget(ar);
                std::unique_ptr<Node> first(static_cast<Node*>(ar.ReadObject(RUNTIME_CLASS(Node))));
                ASSERT_NE(first, nullptr);
                delete first->next;
            }
            std::unique_ptr<CObject> later(ar.ReadObject(nullptr));
            ASSERT_NE(later, nullptr);
            EXPECT_EQ(static_cast<Node*>(later.get())->value, 9);
        });
    };
    for (const Bytes& reference : {Bytes{0x02, 0x00}, Bytes{0x03, 0x00}, Bytes{0xFF, 0x7F, 0x02, 0x00, 0x00, 0x00}})
        EXPECT_THROW(readAfterDropping(reference), CArchiveException);
    readAfterDropping({0x01, 0x80, 0x09, 0x00, 0x00, 0x00}); // a new object of the class read before
}

// An owner's read takes only a new object of its class: a back-reference is refused without reaching
// the object it names (here one its first owner already deleted), and so are another class and an
// empty reference where the layout needs an object.
TEST(ArchiveObjects, OwnedReadsTakeOnlyNewObjectsOfTheirClass)
{
    const Bytes first = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}, Ascii("Node"), {0x07, 0x00, 0x00, 0x00}});
    const auto readSecond = [&](const Bytes& second, CArchive::Empty empty) {
        std::unique_ptr<Node> read;
        Load(Concat({first, second}), [&](CArchive& ar) {
            ReadOwned<Node>(ar).reset(); // owned once, then deleted by its owner
            read = ReadOwned<Node>(ar, empty);
        });
        return read;
    };
    const struct {
        const char* name;
        Bytes second;
    } refused[] = {
        {"back-reference to the deleted object", {0x02, 0x00}},
        {"long back-reference to the deleted object", {0xFF, 0x7F, 0x02, 0x00, 0x00, 0x00}},
        {"object of another class", Concat({{0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00}, Ascii("OtherNode")})},
        {"empty reference", {0x00, 0x00}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(readSecond(c.second, CArchive::Empty::refused), CArchiveException);
    }
    EXPECT_EQ(readSecond({0x00, 0x00}, CArchive::Empty::allowed), nullptr);
    std::unique_ptr<Node> next = readSecond({0x01, 0x80, 0x09, 0x00, 0x00, 0x00}, CArchive::Empty::refused);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->value, 9);
}

// An owned object that follows one of its class: another class's tag, or its own class where another
// class is asked for, is refused; one that fails inside its record is dropped with what it read, so
// that a later reference to either is refused.
TEST(ArchiveObjects, OwnedObjectsAfterOneOfTheirClass)
{
    const Bytes first = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}, Ascii("Node"), {0x07, 0x00, 0x00, 0x00}});
    EXPECT_THROW(Load(Concat({first, {0x01, 0x80}}),
                      [](CArchive& ar) {
                          ReadOwned<Node>(ar).reset();
                          ReadOwned<OtherNode>(ar);
                      }),
                 CArchiveException);

    // The second node (index 3) owns a third (index 4) whose next names an object never read.
    const Bytes failing = {0x01, 0x80, 0x08, 0x00, 0x01, 0x80, 0x09, 0x00, 0x09, 0x00};
    for (const Bytes& later : {Bytes{0x03, 0x00}, Bytes{0x04, 0x00}}) {
        Load(Concat({first, failing, later, {0x02, 0x00}}), [](CArchive& ar) {
            std::unique_ptr<Node> kept = ReadOwned<Node>(ar);
            EXPECT_THROW(ReadOwned<Node>(ar), CArchiveException);
            EXPECT_THROW(ar.ReadObject(nullptr), CArchiveException);
            EXPECT_EQ(ar.ReadObjectReference(RUNTIME_CLASS(Node)), kept.get()) << "what was read before stays";
        });
    }
}

// A class first written after more objects than the short index form holds has a long class tag; its
// objects read back after those of the class before.
TEST(ArchiveObjects, OwnedObjectsOfAClassWithALongIndex)
{
    constexpr int kCount = 33000;
    std::vector<std::unique_ptr<Node>> nodes;
    for (int i = 0; i < kCount; ++i)
        nodes.push_back(std::make_unique<Node>(WORD(i)));
    OtherNode others[2];
    const Bytes bytes = Store([&](CArchive& ar) {
        for (const auto& node : nodes)
            ar << node.get();
        ar << &others[0] << &others[1] << nodes.back().get();
    });
    Load(bytes, [&](CArchive& ar) {
        std::vector<std::unique_ptr<Node>> read;
        for (int i = 0; i < kCount; ++i) {
            read.push_back(ReadOwned<Node>(ar));
            ASSERT_EQ(read.back()->value, WORD(i));
        }
        for (int i = 0; i < 2; ++i)
            EXPECT_NE(ReadOwned<OtherNode>(ar), nullptr);
        EXPECT_EQ(ar.ReadObjectReference(RUNTIME_CLASS(Node)), read.back().get());
        EXPECT_EQ(ar.BytesLeft(), 0u);
    });
}

// A reference to an object read before names that object; a new object or an empty reference is
// refused before anything is made, so nothing is left without an owner.
TEST(ArchiveObjects, EarlierReferencesNameOnlyObjectsReadBefore)
{
    const Bytes first = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}, Ascii("Node"), {0x07, 0x00, 0x00, 0x00}});
    const auto readReference = [&](const Bytes& second) {
        Load(Concat({first, second}), [](CArchive& ar) {
            std::unique_ptr<Node> owned = ReadOwned<Node>(ar);
            EXPECT_EQ(ar.ReadObjectReference(RUNTIME_CLASS(Node)), owned.get());
        });
    };
    readReference({0x02, 0x00});
    const Bytes refused[] = {{0x01, 0x80, 0x09, 0x00, 0x00, 0x00}, {0x00, 0x00}};
    for (const Bytes& second : refused)
        EXPECT_THROW(readReference(second), CArchiveException);
}

// A typed owned list takes new objects of its class only; what it read before a refused entry stays
// with the array's owner. A dropped list's objects cannot be referenced afterwards.
TEST(ArchiveObjects, OwnedListsReadAndDropWholeObjects)
{
    const Bytes node = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}, Ascii("Node"), {0x07, 0x00, 0x00, 0x00}});
    CTypedPtrArray<CObArray, Node*> nodes;
    const auto readList = [&](const Bytes& second) {
        Load(Concat({{0x02, 0x00}, node, second}), [&](CArchive& ar) { ReadOwnedObjects(ar, nodes); });
    };
    const auto deleteNodes = [&] {
        for (INT_PTR i = 0; i < nodes.GetSize(); ++i)
            delete nodes[i];
        nodes.RemoveAll();
    };
    for (const Bytes& second : {Bytes{0x02, 0x00}, Bytes{0x00, 0x00},
                                Concat({{0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00}, Ascii("OtherNode")})}) {
        EXPECT_THROW(readList(second), CArchiveException);
        EXPECT_EQ(nodes.GetSize(), 1);
        deleteNodes();
    }
    readList({0x01, 0x80, 0x08, 0x00, 0x00, 0x00});
    ASSERT_EQ(nodes.GetSize(), 2);
    EXPECT_EQ(nodes[1]->value, 8);
    deleteNodes();

    const Bytes dropped = Concat({{0x02, 0x00}, node, {0x00, 0x00}});
    Load(Concat({dropped, {0x01, 0x80, 0x05, 0x00, 0x00, 0x00}}), [](CArchive& ar) {
        DropOwnedObjects(ar, RUNTIME_CLASS(Node));
        std::unique_ptr<CObject> later(ar.ReadObject(nullptr));
        EXPECT_EQ(static_cast<Node*>(later.get())->value, 5) << "the dropped list's class stays known";
    });
    EXPECT_THROW(Load(Concat({dropped, {0x02, 0x00}}),
                      [](CArchive& ar) {
                          DropOwnedObjects(ar, RUNTIME_CLASS(Node));
                          std::unique_ptr<CObject> later(ar.ReadObject(nullptr));
                      }),
                 CArchiveException);
}

// More objects than the short index form holds, written and read back by reference in another order.
// Objects of two classes in turn: each object after the first of its class names its own class's index,
// and is read back as an object of that class.
TEST(ArchiveObjects, ClassesTakenInTurnKeepTheirIndices)
{
    auto first = std::make_unique<Node>(1);
    auto second = std::make_unique<Node>(2);
    auto third = std::make_unique<Node>(3);
    auto otherA = std::make_unique<OtherNode>();
    auto otherB = std::make_unique<OtherNode>();
    const std::vector<CObject*> written = {first.get(), otherA.get(), second.get(), third.get(), otherB.get()};
    Bytes bytes = Store([&](CArchive& ar) {
        for (CObject* object : written)
            ar << object;
    });
    Bytes expected = Concat({
        {0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}, Ascii("Node"), {0x01, 0x00, 0x00, 0x00}, // class 1, object 2
        {0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00}, Ascii("OtherNode"),                     // class 3, object 4
        {0x01, 0x80, 0x02, 0x00, 0x00, 0x00},                                         // object 5
        {0x01, 0x80, 0x03, 0x00, 0x00, 0x00},                                         // object 6
        {0x03, 0x80},                                                                 // object 7
    });
    EXPECT_EQ(bytes, expected);

    Load(bytes, [&](CArchive& ar) {
        std::vector<std::unique_ptr<CObject>> read;
        for (CObject* object : written) {
            read.emplace_back(ar.ReadObject(nullptr));
            ASSERT_NE(read.back(), nullptr);
            EXPECT_EQ(read.back()->GetRuntimeClass(), object->GetRuntimeClass());
        }
        EXPECT_EQ(static_cast<Node*>(read[3].get())->value, 3);
    });
}

TEST(ArchiveObjects, ManyObjectsKeepTheirIndices)
{
    constexpr int kCount = 40000;
    std::vector<std::unique_ptr<Node>> nodes;
    for (int i = 0; i < kCount; ++i)
        nodes.push_back(std::make_unique<Node>(WORD(i)));
    Bytes bytes = Store([&](CArchive& ar) {
        for (const auto& node : nodes)
            ar << node.get();
        for (int i = kCount - 1; i >= 0; i -= 7)
            ar << nodes[std::size_t(i)].get();
    });
    // Object i has index i + 2; from 0x7FFF on a reference is 0x7FFF and a DWORD.
    // The first object brings its class (10 bytes); each after it has a class tag, value and next.
    std::size_t newObjects = 10 + 4 + 6 * std::size_t(kCount - 1);
    std::size_t references = 0;
    for (int i = kCount - 1; i >= 0; i -= 7)
        references += i + 2 < 0x7FFF ? 2 : 6;
    EXPECT_EQ(bytes.size(), newObjects + references);

    Load(bytes, [&](CArchive& ar) {
        std::vector<std::unique_ptr<Node>> read;
        for (int i = 0; i < kCount; ++i) {
            Node* node = nullptr;
            ar >> node;
            read.emplace_back(node);
        }
        for (int i = kCount - 1; i >= 0; i -= 7) {
            Node* node = nullptr;
            ar >> node;
            ASSERT_EQ(node, read[std::size_t(i)].get()) << i;
        }
    });
}

// Strings of every length form and of both alphabets, read through a small buffer so that many
// of them cross its end, and a run of scalars written at once.
TEST(ArchiveStrings, ManyStringsAcrossTheBufferReadBack)
{
    std::vector<CString> texts;
    for (int i = 0; i < 600; ++i) {
        std::string text(std::size_t(i * 7 % 1300), char('a' + i % 26));
        if (i % 3 == 0)
            text += "Ø≤𝔸";
        texts.emplace_back(text);
    }
    const double run[] = {1.5, -2.25, 1e300};
    Bytes bytes = Store([&](CArchive& ar) {
        for (const CString& text : texts)
            ar << text;
        ar.WriteArray(run, 3);
    });
    Bytes oneByOne = Store([&](CArchive& ar) {
        for (const CString& text : texts)
            ar << text;
        for (double d : run)
            ar << d;
    });
    EXPECT_EQ(bytes, oneByOne);

    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load, 512);
    for (const CString& text : texts) {
        CString back;
        ar >> back;
        ASSERT_EQ(back, text);
    }
    double back[3] = {};
    ar.ReadArray(back, 3);
    EXPECT_EQ(std::vector<double>(back, back + 3), std::vector<double>(run, run + 3));
}

// Text that is ASCII but for one character, at every place of short and long strings: the bytes
// are the plain UTF-16LE units, and they read back.
TEST(ArchiveStrings, OneNonAsciiCharacterAtEveryPlace)
{
    struct Character {
        const char* utf8;
        std::vector<char16_t> units;
    };
    const Character characters[] = {
        {"\xC5\x81", {0x0141}},               // high byte set, low byte an ASCII letter
        {"\xC2\xB5", {0x00B5}},               // low byte above 0x7F
        {"\xF0\x9D\x94\xB8", {0xD835, 0xDD38}}, // a surrogate pair
    };
    for (const Character& c : characters) {
        for (std::size_t length = 1; length <= 19; ++length) {
            for (std::size_t place = 0; place < length; ++place) {
                std::string text(length, 'a');
                text.replace(place, 1, c.utf8);
                std::vector<char16_t> units(length, u'a');
                units.erase(units.begin() + std::ptrdiff_t(place));
                units.insert(units.begin() + std::ptrdiff_t(place), c.units.begin(), c.units.end());

                Bytes expected = {0xFF, 0xFE, 0xFF, BYTE(units.size())};
                for (char16_t unit : units) {
                    expected.push_back(BYTE(unit & 0xFF));
                    expected.push_back(BYTE(unit >> 8));
                }
                Bytes bytes = Store([&](CArchive& ar) { ar << CString(text); });
                ASSERT_EQ(bytes, expected) << length << " " << place;
                Load(bytes, [&](CArchive& ar) {
                    CString back;
                    ar >> back;
                    ASSERT_EQ(back.str(), text) << length << " " << place;
                });
            }
        }
    }
}

// Short names and the bytes after them, placed at every offset near the end of the smallest buffer:
// each name reads back exactly, whatever follows it, and the bytes after it are left to read.
TEST(ArchiveStrings, ShortNamesReadExactlyWhateverFollowsThem)
{
    const Bytes trailers[] = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                              {0xD8, 0x00, 0x41, 0x01, 0x80, 0x00, 0x7F, 0x00}};
    for (const Bytes& trailer : trailers) {
        for (std::size_t length = 0; length <= 9; ++length) {
            const CString text(std::string("P12345678").substr(0, length));
            for (std::size_t pad = 470; pad < 512; ++pad) {
                const Bytes padding(pad, 0x20);
                const Bytes bytes = Store([&](CArchive& ar) {
                    ar.Write(padding.data(), UINT(padding.size()));
                    ar << text;
                    ar.Write(trailer.data(), UINT(trailer.size()));
                });
                CMemFile file(bytes);
                CArchive ar(&file, CArchive::load, 512);
                Bytes skipped(pad);
                ar.ReadExact(skipped.data(), UINT(pad));
                CString back("left over");
                ar >> back;
                ASSERT_EQ(back.str(), text.str()) << length << " " << pad;
                Bytes rest(trailer.size());
                ar.ReadExact(rest.data(), UINT(rest.size()));
                ASSERT_EQ(rest, trailer) << length << " " << pad;
            }
        }
    }
}

// One string read into again and again takes each text exactly, whatever it held before.
TEST(ArchiveStrings, ReadingIntoAStringReplacesItsText)
{
    const std::vector<CString> texts = {CString(std::string(300, 'x')), "Plane", "\xC3\x98 5 mm", "", "Point 12"};
    Bytes bytes = Store([&](CArchive& ar) {
        for (const CString& text : texts)
            ar << text;
    });
    Load(bytes, [&](CArchive& ar) {
        CString back("left over");
        for (const CString& text : texts) {
            ar >> back;
            EXPECT_EQ(back.str(), text.str());
        }
    });
}

// Runs of fixed-size fields written and read in place, between strings of every length, with the
// smallest buffer: flushes and refills fall inside runs, and the bytes are those of one by one.
TEST(ArchiveRuns, RunsAcrossFlushesAndRefillsMatchFieldsOneByOne)
{
    const std::array<BYTE, 3> marker = {7, 0, 9};
    constexpr std::size_t kRunBytes = 1 + 8 + 3 + 2;
    auto text = [](int i) { return CString(std::string(std::size_t(i % 97), char('a' + i % 26))); };
    CMemFile runFile;
    {
        CArchive ar(&runFile, CArchive::store, 512);
        for (int i = 0; i < 400; ++i) {
            ar << text(i);
            CArchive::RunWriter out = ar.BeginWriteRun(kRunBytes);
            out << BYTE(i) << i * 0.5;
            out.Put(marker) << WORD(i * 3);
            ar.EndRun(out);
        }
        ar.Close();
    }
    const Bytes oneByOne = Store([&](CArchive& ar) {
        for (int i = 0; i < 400; ++i) {
            ar << text(i) << BYTE(i) << i * 0.5;
            ar.Write(marker.data(), 3);
            ar << WORD(i * 3);
        }
    });
    ASSERT_EQ(runFile.Data(), oneByOne);

    CMemFile file(oneByOne);
    CArchive ar(&file, CArchive::load, 512);
    for (int i = 0; i < 400; ++i) {
        CString name;
        ar >> name;
        ASSERT_EQ(name, text(i));
        CArchive::RunReader in = ar.BeginReadRun(kRunBytes);
        ASSERT_TRUE(in) << i;
        BYTE b;
        double d;
        WORD w;
        in >> b >> d;
        ASSERT_TRUE(in.Skip(marker)) << i;
        in >> w;
        ar.EndRun(in);
        ASSERT_EQ(b, BYTE(i));
        ASSERT_EQ(d, i * 0.5);
        ASSERT_EQ(w, WORD(i * 3));
    }
    EXPECT_FALSE(ar.BeginReadRun(1));
}

// A memory file that notes the size of every write it is handed.
class WriteSizes : public CMemFile
{
public:
    void Write(const void* buffer, UINT count) override
    {
        sizes.push_back(count);
        CMemFile::Write(buffer, count);
    }
    std::vector<UINT> sizes;
};

// A storing archive hands its file whole blocks of its buffer's size, only the last write being
// shorter, whatever mix of runs, scalars, strings and raw writes of any length fills it; the bytes
// are those written.
TEST(ArchiveRuns, AStoringArchiveWritesWholeBlocks)
{
    constexpr UINT kBlock = 512;
    Bytes expected;
    WriteSizes file;
    {
        CArchive ar(&file, CArchive::store, kBlock);
        for (UINT i = 0; i < 120; ++i) {
            const Bytes raw(std::size_t(i * 37 % 1500), BYTE(i));
            ar.Write(raw.data(), UINT(raw.size()));
            expected.insert(expected.end(), raw.begin(), raw.end());
            const CString name(std::string(std::size_t(i % 300), char('a' + i % 26)));
            ar << name;
            const Bytes stored = Store([&](CArchive& one) { one << name; });
            expected.insert(expected.end(), stored.begin(), stored.end());
            CArchive::RunWriter out = ar.BeginWriteRun(CArchive::kMaxRun);
            for (UINT k = 0; k < CArchive::kMaxRun; ++k)
                out << BYTE(k + i);
            ar.EndRun(out);
            for (UINT k = 0; k < CArchive::kMaxRun; ++k)
                expected.push_back(BYTE(k + i));
            ar << DWORD(i);
            for (int k = 0; k < 4; ++k)
                expected.push_back(BYTE(k == 0 ? i : 0));
        }
        ar.Close();
    }
    ASSERT_EQ(file.Data(), expected);
    ASSERT_GT(file.sizes.size(), 2u);
    for (std::size_t w = 0; w + 1 < file.sizes.size(); ++w)
        ASSERT_EQ(file.sizes[w] % kBlock, 0u) << "write " << w << " of " << file.sizes[w] << " bytes";
}

// A run that is not taken, because the bytes differ or the stream is too short, consumes nothing.
TEST(ArchiveRuns, ARunNotTakenConsumesNothing)
{
    CMemFile file(Bytes{1, 2, 3, 9});
    CArchive ar(&file, CArchive::load);
    CArchive::RunReader in = ar.BeginReadRun(4);
    ASSERT_TRUE(in);
    EXPECT_FALSE(in.Skip(std::array<BYTE, 3>{1, 2, 4}));
    EXPECT_FALSE(ar.BeginReadRun(5));
    BYTE first;
    ar >> first;
    EXPECT_EQ(first, 1);
    in = ar.BeginReadRun(3);
    EXPECT_TRUE(in.Skip(std::array<BYTE, 2>{2, 3}));
    ar.EndRun(in);
    ar >> first;
    EXPECT_EQ(first, 9);
}

TEST(ArchiveRuns, WrongDirectionAndOverlongRunsThrow)
{
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    storing << BYTE(1);
    EXPECT_THROW(storing.BeginReadRun(1), CArchiveException);
    EXPECT_THROW(storing.BeginWriteRun(CArchive::kMaxRun + 1), CInvalidArgException);
    CMemFile input(Bytes(2000, 0));
    CArchive loading(&input, CArchive::load);
    EXPECT_THROW(loading.BeginWriteRun(1), CArchiveException);
    EXPECT_THROW(loading.BeginReadRun(CArchive::kMaxRun + 1), CInvalidArgException);
}
