// Grid options with comment lines, as older job files hold them among the job's grid options.
#include "testsupport/platform/StoredRecord.h"
#include "olmarek/BKWObArray.h"
#include "reports/RepOptN.h"

#include <gtest/gtest.h>

namespace report_grid_options_test
{
namespace
{

TEST(ReportGridOptionsRecord, ANewObjectInvitesComments)
{
    RepOptN options;
    ASSERT_EQ(options.m_comments.GetSize(), 2);
    EXPECT_EQ(options.m_comments[0], "");
    EXPECT_EQ(options.m_comments[1], "Add your comments here");
}

TEST(ReportGridOptionsRecord, CommentsAreNeitherWrittenNorKept)
{
    // Storing itself empties the list: the new object starts with two comments, yet its record is
    // just a zero byte and a zero word, and the object holds none afterwards. The 9 leaves no
    // trace in the bytes.
    RepOptN written;
    written.m_nValue1 = 9;
    const RecordBytes expected = Golden().Byte(0).Word(0);
    EXPECT_EQ(Store(written), expected);
    EXPECT_EQ(written.m_comments.GetSize(), 0);
    EXPECT_TRUE(EveryPrefixThrows<RepOptN>(expected));

    RepOptN read;
    read.m_nValue1 = 9;
    // Here the word 2 announces two strings. Both have to be read past and dropped, and the 9 set
    // beforehand shows that loading leaves the other fields alone.
    Load(Golden().Byte(3).Word(2).String("first").String("second"), read);
    EXPECT_EQ(read.m_comments.GetSize(), 0);
    EXPECT_EQ(read.m_nValue1, 9) << "the grid options are not read";
}

TEST(ReportGridOptionsRecord, TheJobsGridOptionsListReadsThemByClassName)
{
    // One object of each class goes in, so the two downcasts can tell whether every element came
    // back as its own class or merely as the list's element type.
    BKWObArray<GridOptions> stored;
    stored.Add(new GridOptions);
    stored.Add(new RepOptN);
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) { stored.SerializeObArray(ar); });
    BKWObArray<GridOptions> read;
    EXPECT_EQ(LoadRecord(bytes, [&](CArchive& ar) { read.SerializeObArray(ar); }), 0u);
    ASSERT_EQ(read.GetSize(), 2u);
    EXPECT_EQ(DYNAMIC_DOWNCAST(RepOptN, read.GetAt(0)), nullptr);
    const RepOptN* options = DYNAMIC_DOWNCAST(RepOptN, read.GetAt(1));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->m_comments.GetSize(), 0);
    EXPECT_EQ(options->m_font.GetFaceName(), CString("Arial"));
}

} // namespace
} // namespace report_grid_options_test
