// Layout files of the grid window: a grid's whole layout written to a file and put back into grids.
#include "controls/grid/CGridControl.h"
#include "controls/grid/CGridControlArchiver.h"
#include "olmarek/CFileCompressor.h"
#include "olmarek/CMemFileSer.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "testsupport/platform/FullDisk.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{

void FillSource(CGridControl& grid)
{
    grid.SetRowCount(5);
    grid.SetColCount(3);
    grid.SetCellText(1, 1, "Name");
    grid.SetCellText(4, 3, "last");
    grid.SetColWidth(2, 133);
    grid.SetRowHeight(3, 41);
    grid.SetCoveredCellsRowCol(2, 1, 2, 3);
    grid.SetFrozenRows(2);
    grid.SetFrozenCols(1);
}

void ExpectSourceLayout(const CGridControl& grid)
{
    EXPECT_EQ(grid.GetRowCount(), 5u);
    EXPECT_EQ(grid.GetColCount(), 3u);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), CString("Name"));
    EXPECT_EQ(grid.GetValueRowCol(4, 3), CString("last"));
    EXPECT_EQ(grid.GetColWidth(2), 133);
    EXPECT_EQ(grid.GetRowHeight(3), 41);
    CGXRange block;
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(2, 2, block));
    EXPECT_EQ(block.left, 1u);
    EXPECT_EQ(block.right, 3u);
    EXPECT_EQ(grid.GetFrozenRows(), 2u);
    EXPECT_EQ(grid.GetFrozenCols(), 1u);
}

// The layout version byte inside the compressed layout of a layout file.
BYTE InnerLayoutVersion(const std::string& path)
{
    CFile file(path.c_str(), CFile::modeRead | CFile::typeBinary);
    CArchive outer(&file, CArchive::load, 4096);
    BYTE archiverVersion = 0xFF;
    outer >> archiverVersion;
    EXPECT_EQ(archiverVersion, 0);
    CMemFileSer compressed;
    compressed.Serialize(outer);
    CMemFileSer inner;
    {
        CFileCompressor reader(&compressed);
        CArchive ar(&reader, CArchive::load, 4096);
        ar >> inner;
        ar.Close();
    }
    inner.Seek(0, CFile::begin);
    CArchive ar(&inner, CArchive::load, 4096);
    BYTE layoutVersion = 0xFF;
    ar >> layoutVersion;
    return layoutVersion;
}

// A layout file holding the given layout bytes, compressed as the archiver stores them.
void WriteLayoutFile(const std::string& path, std::vector<BYTE> layout)
{
    CMemFileSer inner;
    inner.Attach(std::move(layout));
    CMemFileSer compressed;
    {
        CFileCompressor writer(&compressed);
        {
            CArchive ar(&writer, CArchive::store, 4096);
            inner.Seek(0, CFile::begin);
            ar << inner;
            ar.Close();
        }
        writer.Close();
    }
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    CArchive ar(&file, CArchive::store, 4096);
    ar << BYTE(0);
    compressed.Serialize(ar);
    ar.Close();
}

// A layout file whose layout is rewritten by the change: the compressed layout taken out, changed
// and put back.
void RewriteLayout(const std::string& path, void (*change)(std::vector<BYTE>&))
{
    CMemFileSer compressed;
    {
        CFile file(path.c_str(), CFile::modeRead | CFile::typeBinary);
        CArchive ar(&file, CArchive::load, 4096);
        BYTE version;
        ar >> version;
        compressed.Serialize(ar);
    }
    CMemFileSer inner;
    {
        CFileCompressor reader(&compressed);
        CArchive ar(&reader, CArchive::load, 4096);
        ar >> inner;
        ar.Close();
    }
    std::vector<BYTE> bytes = inner.Data();
    change(bytes);
    WriteLayoutFile(path, std::move(bytes));
}

} // namespace

TEST(GridLayoutFiles, LayoutsOfEarlierFormsStillReadBack)
{
    ScratchFolder folder;
    const std::string path = folder / "grid.cfg";
    CGridControl source;
    FillSource(source);
    CGridControlArchiver archiver;
    ASSERT_TRUE(source.SaveLayout(path.c_str(), archiver));

    // Version 1 held the frozen counts right after the four grid-line bytes; what follows those
    // bytes is 16 bytes of margins, 3 print flags and an empty header and footer (a count each).
    const std::string versionOne = folder / "version-one.cfg";
    ScratchFolder::Write(versionOne, ScratchFolder::Read(path));
    RewriteLayout(versionOne, [](std::vector<BYTE>& bytes) {
        const std::vector<BYTE> frozen(bytes.end() - 8, bytes.end());
        bytes.resize(bytes.size() - 8);
        bytes.insert(bytes.end() - (16 + 3 + 4 + 4), frozen.begin(), frozen.end());
        bytes[0] = 1;
    });
    CGridControl grid;
    ASSERT_TRUE(grid.LoadLayout(versionOne.c_str(), archiver));
    ExpectSourceLayout(grid);

    // Before version 1 a layout held no frozen counts at all.
    const std::string unfrozen = folder / "unfrozen.cfg";
    ScratchFolder::Write(unfrozen, ScratchFolder::Read(path));
    RewriteLayout(unfrozen, [](std::vector<BYTE>& bytes) { bytes.resize(bytes.size() - 8); });
    CGridControl older;
    ASSERT_TRUE(older.LoadLayout(unfrozen.c_str(), archiver));
    EXPECT_EQ(older.GetRowCount(), 5u);
    EXPECT_EQ(older.GetValueRowCol(4, 3), CString("last"));
    EXPECT_EQ(older.GetFrozenRows(), 0u);
    EXPECT_EQ(older.GetFrozenCols(), 0u);
}

TEST(GridLayoutFiles, ASavedLayoutComesBackInEveryGridItIsLoadedInto)
{
    ScratchFolder folder;
    const std::string path = folder / "grid.cfg";
    CGridControl source;
    FillSource(source);
    CGridControlArchiver saved;
    ASSERT_TRUE(source.SaveLayout(path.c_str(), saved));
    EXPECT_EQ(InnerLayoutVersion(path), 0) << "the layout's version byte is written 0";

    CGridControlArchiver read;
    CGridControl first, second;
    first.SetRowCount(1);
    ASSERT_TRUE(first.LoadLayout(path.c_str(), read));
    ExpectSourceLayout(first);
    // The archiver keeps what it read: it puts the same layout into another grid.
    ASSERT_TRUE(read.Apply(second));
    ExpectSourceLayout(second);
}

TEST(GridLayoutFiles, AnAppliedLayoutIsShownFromItsFirstRow)
{
    CGridControl source;
    FillSource(source);
    CGridControlArchiver layout;
    ASSERT_TRUE(layout.Capture(source));

    // A long grid scrolled far down, its current cell there: after the smaller layout it would
    // show no row at all, and a cell that is gone would stay current.
    CGridControl grid;
    grid.SetRowCount(200);
    grid.SetColCount(3);
    grid.ScrollCellInView(180, 1);
    grid.SetCurrentCell(180, 2);
    ASSERT_EQ(grid.GetTopRow(), 180u);
    ASSERT_TRUE(layout.Apply(grid));
    ExpectSourceLayout(grid);
    EXPECT_EQ(grid.GetTopRow(), 3u) << "the first row below the two frozen ones";
    ROWCOL row, col;
    EXPECT_FALSE(grid.GetCurrentCell(row, col));
}

TEST(GridLayoutFiles, ALayoutOfMoreCellsThanItsBytesDescribeIsRefusedBeforeItTakesTheirRoom)
{
    // A small file that inflates to a layout claiming a thousand rows of a hundred thousand columns
    // over 16 MB of empty styles: two million of the hundred million it claims, which read one by one
    // would take some 800 MB before the stream ran out.
    CMemFileSer inner;
    {
        CArchive ar(&inner, CArchive::store, 4096);
        ar << BYTE(0) << DWORD(1000) << DWORD(100000);
        const std::vector<BYTE> zeros(16 << 20, 0);
        ar.Write(zeros.data(), UINT(zeros.size()));
        ar.Close();
    }
    ScratchFolder folder;
    const std::string path = folder / "inflated.cfg";
    WriteLayoutFile(path, inner.Data());
    ASSERT_LT(std::filesystem::file_size(path), 64u << 10);

    CGridControl grid;
    grid.SetRowCount(2);
    grid.SetColCount(1);
    grid.SetCellText(1, 1, "kept");
    CGridControlArchiver archiver;
    EXPECT_FALSE(grid.LoadLayout(path.c_str(), archiver));
    EXPECT_EQ(grid.GetRowCount(), 2u);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), CString("kept"));
}

TEST(GridLayoutFiles, AWholeLayoutOfMillionsOfEmptyCellsIsRefusedBeforeItsStylesAreRead)
{
    // Five million empty cells compress to a small file; read whole, each would take some 350 bytes.
    ScratchFolder folder;
    const std::string path = folder / "huge.cfg";
    CGridControlArchiver archiver;
    {
        CGridControl huge;
        huge.SetRowCount(4999);
        huge.SetColCount(999);
        ASSERT_TRUE(huge.SaveLayout(path.c_str(), archiver));
    }
    ASSERT_LT(std::filesystem::file_size(path), 1u << 20);

    CGridControl grid;
    grid.SetRowCount(2);
    grid.SetColCount(1);
    grid.SetCellText(1, 1, "kept");
    EXPECT_FALSE(grid.LoadLayout(path.c_str(), archiver));
    EXPECT_EQ(grid.GetRowCount(), 2u);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), CString("kept"));
}

TEST(GridLayoutFiles, FilesThatDoNotHoldALayoutLeaveTheGridAsItWas)
{
    ScratchFolder folder;
    CGridControl grid;
    grid.SetRowCount(2);
    grid.SetColCount(4);
    grid.SetCellText(1, 1, "kept");
    const auto expectUntouched = [&grid] {
        EXPECT_EQ(grid.GetRowCount(), 2u);
        EXPECT_EQ(grid.GetColCount(), 4u);
        EXPECT_EQ(grid.GetValueRowCol(1, 1), CString("kept"));
    };
    CGridControlArchiver archiver;

    EXPECT_FALSE(grid.LoadLayout((folder / "missing.cfg").c_str(), archiver));
    expectUntouched();

    const std::string versionOnly = folder / "version-only.cfg";
    ScratchFolder::Write(versionOnly, std::string(1, '\0'));
    EXPECT_FALSE(grid.LoadLayout(versionOnly.c_str(), archiver));
    expectUntouched();

    const std::string other = folder / "other.cfg";
    ScratchFolder::Write(other, "not a grid layout at all, just some text\n");
    EXPECT_FALSE(grid.LoadLayout(other.c_str(), archiver));
    expectUntouched();

    // A well-formed file of an archiver that never captured anything: read, nothing to apply.
    const std::string empty = folder / "empty.cfg";
    {
        CFile file(empty.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        CArchive ar(&file, CArchive::store, 4096);
        CGridControlArchiver nothing;
        nothing.Serialize(ar);
        ar.Close();
    }
    EXPECT_TRUE(grid.LoadLayout(empty.c_str(), archiver));
    expectUntouched();
}

TEST(GridLayoutFiles, SavingWhereNoFileCanBeMadeFails)
{
    ScratchFolder folder;
    CGridControl grid;
    FillSource(grid);
    CGridControlArchiver archiver;
    EXPECT_FALSE(grid.SaveLayout((folder / "no/such/folder/grid.cfg").c_str(), archiver));
}

// A disk that takes the file but none of its bytes (a full one): the layout was not saved, and saying
// it was would leave the operator without the layout the next time.
TEST(GridLayoutFiles, ALayoutThatCannotBeWrittenOutIsNotReportedAsSaved)
{
    ScratchFolder folder;
    const std::string path = folder / "full.cfg";
    CGridControl grid;
    FillSource(grid);
    CGridControlArchiver archiver;
    bool saved = true;
    OnAFullDisk([&] { saved = grid.SaveLayout(path.c_str(), archiver); });
    EXPECT_FALSE(saved);
}
