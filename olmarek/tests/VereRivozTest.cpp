// The named-value store and its two file forms.
#include "olmarek/VereRivoz.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The values strain the text form: 0.1 and 1e-300 read back as the same double only if enough
// digits are written, and the note holds a tab and a line break, which also part the fields and
// lines of a text file.
VereRivoz SampleStore()
{
    VereRivoz store;
    store.AddValue("count", -7);
    store.AddValue("gap", 0.1);
    store.AddValue("note", "tab\there, line\nthere, back\\slash, 'quote', comma");
    store.AddValue("done", true);
    store.AddValue("offset", Vector(1.5, -2.25, 1e-300));
    Transform moved;
    moved.SetRotation(0.1, 0.2, 0.3);
    moved.SetTranslation(10, 20, 30);
    store.AddValue("frame", moved);
    return store;
}

void ExpectSameValues(const VereRivoz& expected, const VereRivoz& read)
{
    // ASSERT_EQ returns from this helper only, so a wrong count ends the comparison before b is
    // indexed past its end, while the calling test goes on.
    ASSERT_EQ(expected.GetValues().size(), read.GetValues().size());
    for (std::size_t i = 0; i < expected.GetValues().size(); ++i) {
        const VereRivoz::Value& a = expected.GetValues()[i];
        const VereRivoz::Value& b = read.GetValues()[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.GetKind(), b.GetKind()) << a.name;
        // The numbers are compared with EXPECT_EQ, without a tolerance, so one lost bit in either
        // file form fails the test.
        if (a.GetKind() == VereRivoz::Kind::Vector) {
            const Vector& va = std::get<Vector>(a.data);
            const Vector& vb = std::get<Vector>(b.data);
            EXPECT_EQ(va.x, vb.x);
            EXPECT_EQ(va.y, vb.y);
            EXPECT_EQ(va.z, vb.z);
        } else if (a.GetKind() == VereRivoz::Kind::Transform) {
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    EXPECT_EQ(std::get<Transform>(a.data).Get(r, c), std::get<Transform>(b.data).Get(r, c));
        } else {
            EXPECT_TRUE(a.data == b.data) << a.name;
        }
    }
}

TEST(VereRivoz, BothFormsKeepEveryValueExactlyAndTellTheirForm)
{
    ScratchFolder folder;
    const VereRivoz store = SampleStore();
    const std::string binary = folder / "share.bin";
    const std::string text = folder / "share.txt";
    ASSERT_TRUE(store.WriteToFile(binary.c_str()));
    ASSERT_TRUE(store.WriteToTextFile(text.c_str()));
    EXPECT_FALSE(VereRivoz::IsFileAscii(binary.c_str()));
    EXPECT_TRUE(VereRivoz::IsFileAscii(text.c_str()));
    // The same call reads both files without being told the form, so the reader has to find it out
    // from the content.
    for (const std::string& path : {binary, text}) {
        VereRivoz read;
        ASSERT_TRUE(read.ReadFromFile(path.c_str())) << path;
        ExpectSameValues(store, read);
    }
}

TEST(VereRivoz, ANameHoldsOneValueAndFindChecksTheKind)
{
    VereRivoz store;
    store.AddValue("a", 1);
    store.AddValue("b", 2.5);
    // The second "a" replaces the first where it stood: the size stays 2 and index 0 turns from a
    // number into a string.
    store.AddValue("a", "now text");
    ASSERT_EQ(store.GetValues().size(), 2u);
    EXPECT_EQ(store.GetValues()[0].GetKind(), VereRivoz::Kind::String);
    // 99 is a marker: it must still be there after the failed find, since a value of another kind
    // leaves the output alone.
    int integer = 99;
    EXPECT_FALSE(store.FindValue("a", integer));
    EXPECT_EQ(integer, 99);
    CString text;
    EXPECT_TRUE(store.FindValue("a", text));
    EXPECT_EQ(text, "now text");
    // SetValue changes a name that exists and never adds one. It may change the kind too: "b" goes
    // from the double 2.5 to the int 4, which the int overload of FindValue then finds.
    EXPECT_FALSE(store.SetValue("missing", 3));
    EXPECT_TRUE(store.SetValue("b", 4));
    EXPECT_TRUE(store.FindValue("b", integer));
    EXPECT_EQ(integer, 4);
}

TEST(VereRivoz, DamagedFilesAreRefusedAndLeaveTheStoreAsItWas)
{
    const std::string binary = SampleStore().ToBinary();
    std::string hugeCount = binary;
    hugeCount[5] = hugeCount[6] = hugeCount[7] = hugeCount[8] = char(0xff);
    std::string longName = binary;
    longName[10] = longName[11] = longName[12] = char(0x7f); // first name's length
    // The first two cases are one byte short and one byte long, so the binary reader must account
    // for every byte. Among the text cases, 12abc has letters after its digits and 99999999999 is
    // above 2147483647, the largest 32-bit int.
    const std::string cases[] = {
        binary.substr(0, binary.size() - 1),
        binary + "x",
        hugeCount,
        longName,
        "VereRivoz 1\n9\tkind\t1\n",
        "VereRivoz 1\n0\tcount\t12abc\n",
        "VereRivoz 1\n0\tcount\t99999999999\n",
        "VereRivoz 1\n4\tv\t1 2\n",
        "VereRivoz 1\n3\tflag\t2\n",
        "VereRivoz 1\n2\ts\tbad\\escape\n",
        "VereRivoz 1\nno tabs\n",
        "some other file\n",
        "",
    };
    for (const std::string& bytes : cases) {
        // Each case gets its own store with one value, so a read that fails halfway would show as
        // a lost, renamed or additional entry.
        VereRivoz store;
        store.AddValue("kept", 1);
        CString error;
        EXPECT_FALSE(store.ReadFromBytes(bytes, &error)) << bytes;
        EXPECT_FALSE(error.IsEmpty());
        ASSERT_EQ(store.GetValues().size(), 1u);
        EXPECT_EQ(store.GetValues()[0].name, "kept");
    }
}

} // namespace
