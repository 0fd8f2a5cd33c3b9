// The commands that only some category folders answer, and the order commands on collections and
// folders: each run from the job tree's popup, then the job and the tree checked.
#include "app/CMainFrame.h"
#include "controls/CVXTree.h"
#include "controls/grid/CGridImageCtrlUserAttribute.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionCribSheets.h"
#include "document/database/items/CollectionDynamicReports.h"
#include "document/database/items/CollectionPictures.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/database/items/CollectionReports.h"
#include "document/database/items/CollectionVXDocs.h"
#include "document/files/VXDoc.h"
#include "document/selection/DSelectCollectionFromFolder.h"
#include "app/LastCommandWrapper.h"
#include "gdt/Annotation.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "instruments/CribSheet.h"
#include "instruments/cribsheets/CribWrapper.h"
#include "objects/Container.h"
#include "objects/DNewCollection.h"
#include "objects/PictureItem.h"
#include "olmarek/CDibSection.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DWarnOnce.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/grid/CGXImage.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/VXDynamicReport.h"
#include "reports/VXReport.h"
#include "reports/VXReportDoc.h"
#include "res/resource.h"
#include "testsupport/platform/MenuRecordingHost.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using platform::UserActions;

// A new job shown in a main frame and driven by scripted clicks. The tests find nodes by label,
// queue the answers to the popup and its dialogs, click, then compare the job's lists with the
// tree's labels, so a list that changed without its tree shows as a difference.
class BranchFolderCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document.OnNewDocument();
        // A failed assertion here ends SetUp, and the test body is then skipped, so no test runs
        // with a null tree.
        ASSERT_TRUE(LoadFrameOnDocument(frame, document, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        application.m_pMainWnd = &frame;
        tree = &frame.GetTreeBar().GetTree();
        // The first collection of the new job. It is called "A", a name the order checks further
        // down rely on.
        collection = document.GetDatabase().GetAt(0);
        // Several tests click a category before it holds anything. With empty categories hidden,
        // Folder() would return null for it and Choose would stop at its assertion.
        document.SetHideEmptyCategories(false);
        document.UpdateTree();
    }
    void TearDown() override
    {
        // The frame member is destroyed before the application member, so the pointer to it is
        // cleared while both still exist.
        application.m_pMainWnd = nullptr;
    }

    std::vector<CString> Labels(HTREEITEM first) const
    {
        // Walks the sibling chain from the given node, so the labels come in display order. A null
        // start gives an empty list, which is what Children returns for a node without children.
        std::vector<CString> labels;
        for (HTREEITEM node = first; node; node = tree->GetNextSiblingItem(node))
            labels.push_back(tree->GetItemText(node));
        return labels;
    }
    std::vector<CString> Children(HTREEITEM node) const { return Labels(tree->GetChildItem(node)); }
    std::vector<CString> TopLevel() const { return Labels(tree->GetRootItem()); }
    HTREEITEM Child(HTREEITEM node, const CString& label) const
    {
        // Looks at direct children alone and takes the first with exactly this label. Two nodes of
        // the same name in different folders are told apart by the parent passed in.
        for (HTREEITEM child = tree->GetChildItem(node); child; child = tree->GetNextSiblingItem(child))
            if (tree->GetItemText(child) == label)
                return child;
        return nullptr;
    }
    // Searched anew at each call rather than kept, so a test can ask again after category nodes
    // have come or gone.
    HTREEITEM Folder(const CString& label) const { return Child(collection->GetTreeItem(), label); }
    // The command chosen from the popup of the node, then the answers to what it asks.
    void Choose(HTREEITEM node, UINT command, const std::function<void()>& answers = {})
    {
        // A null node ends Choose but not the calling test, which goes on to its own checks.
        ASSERT_NE(node, nullptr);
        // The answers are queued before the click because the popup and the dialogs come up while
        // the click and the pump below are running, when the test cannot step in. The popup's
        // answer goes first, as the popup is shown first.
        host.AnswerMenu(command);
        if (answers)
            answers();
        tree->RightClickByOperator(node);
        // Handles messages still waiting after the click, so that a command posted rather than
        // sent has run before the caller looks at the result.
        platform::EventLoop::Get().PumpWaiting();
        // An answer left over means that a prompt the test expected did not come up.
        EXPECT_EQ(host.PendingAnswers(), 0);
    }

    // Declared first and so destroyed last: the host stays until frame, document and application
    // are gone. The members go in the reverse of this order, the frame ahead of the document it
    // shows.
    MenuRecordingHost host;
    CWinApp application{"Veltrane"};
    CTDoc document;
    CMainFrame frame;
    CVXTree* tree = nullptr;
    Collection* collection = nullptr;
};

// ---- Set Text Scale

TEST_F(BranchFolderCommands, SetTextScaleStartsFromTheFirstAnnotationAndGivesTheAnswerToAll)
{
    // Two different heights, so the box's opening value of 7.5 can come from the first annotation
    // but not from the second or from an average.
    for (double height : {7.5, 3.0}) {
        auto* annotation = new Annotation;
        annotation->m_textHeight = height;
        collection->GetAnnotations().Add(annotation);
    }
    auto* elsewhere = new Collection;
    elsewhere->SetName("B");
    document.GetDatabase().AddCollection(elsewhere);
    auto* other = new Annotation;
    other->m_textHeight = 5.0;
    elsewhere->GetAnnotations().Add(other);
    document.UpdateTree();

    Choose(Folder("Annotations"), ID_SET_TEXT_SCALE, [&] {
        host.AnswerModal<DAskUser>([](DAskUser& box) {
            EXPECT_EQ(box.m_strPrompt, "Enter new text scale");
            EXPECT_EQ(box.m_dValue, 7.5);
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, "20");
            UserActions::Click(box, IDOK);
        });
    });
    CollectionAnnotations& annotations = collection->GetAnnotations();
    EXPECT_EQ(annotations.GetAt(0)->m_textHeight, 20.0);
    EXPECT_EQ(annotations.GetAt(1)->m_textHeight, 20.0);
    EXPECT_EQ(other->m_textHeight, 5.0); // another collection's annotation keeps its scale

    Choose(Folder("Annotations"), ID_SET_TEXT_SCALE, [&] {
        host.AnswerModal<DAskUser>([](DAskUser& box) {
            // A value unlike the stored 20, so a cancelled box that still wrote its text would
            // show as 1.
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, "1");
            UserActions::Click(box, IDCANCEL);
        });
    });
    EXPECT_EQ(annotations.GetAt(0)->m_textHeight, 20.0);
    EXPECT_EQ(annotations.GetAt(1)->m_textHeight, 20.0);
}

TEST_F(BranchFolderCommands, SetTextScaleWithoutAnnotationsStartsAtZeroAndChangesNothing)
{
    // With no annotation to read from, the box opens at 0. Accepting 4 must not create an
    // annotation to carry the value.
    Choose(Folder("Annotations"), ID_SET_TEXT_SCALE, [&] {
        host.AnswerModal<DAskUser>([](DAskUser& box) {
            EXPECT_EQ(box.m_dValue, 0.0);
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, "4");
            UserActions::Click(box, IDOK);
        });
    });
    EXPECT_EQ(collection->GetAnnotations().GetSize(), 0UL);
}

// ---- Create Annotation

TEST_F(BranchFolderCommands, CreateAnnotationCommandsRunInTheCurrentViewNotTheFirst)
{
    // Both views belong to the document, and the one that must not be used is added first. A
    // command that picked the document's first view instead of the frame's active one would leave
    // its mark in the wrong wrapper.
    CTView first;
    CTView current;
    for (CTView* view : {&first, &current}) {
        document.AddView(view);
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 100), &frame, AFX_IDW_PANE_FIRST));
    }
    frame.SetActiveView(&current);
    // Tree and view use different ids: each pair names the choice made in the popup and the id
    // that the active view must then record as its last command.
    const std::tuple<UINT, UINT> cases[] = {{ID_ANNOTATION_FOR_DATUM, ID_GDT_DATUM_ANNOTATION},
                                            {ID_ANNOTATION_FOR_FEATURE_CHECK, ID_GDT_FEATURE_CHECK_ANNOTATION},
                                            {ID_ANNOTATION_FOR_BKW_FEATURE_CHECK, ID_GDT_BKW_FEATURE_CHECK_ANNOTATION}};
    for (const auto& [treeCommand, viewCommand] : cases) {
        Choose(Folder("Annotations"), treeCommand);
        EXPECT_EQ(current.GetLastCommandWrapper().GetLastCommand(), viewCommand);
        EXPECT_NE(first.GetLastCommandWrapper().GetLastCommand(), viewCommand);
    }
    // Three cases, so three trackers: the editors stay open side by side through the loop and are
    // closed before the views go.
    EXPECT_EQ(document.m_pGDTEditorMgr->GetTrackers().size(), 3u) << "each command opened its editor";
    document.m_pGDTEditorMgr->CloseAllEditors();
    // The views are locals of this test, while frame and document are fixture members that outlive
    // them. Both let go of the views here, before the locals are destroyed.
    frame.SetActiveView(nullptr);
    for (CTView* view : {&first, &current})
        document.RemoveView(view);
}

// ---- Add new CribSheet, Add new VXDoc

TEST_F(BranchFolderCommands, AddNewCribSheetOffersTheNameBeforeAddingAndOpensTheSheet)
{
    CollectionCribSheets& sheets = collection->GetCribSheets();
    Choose(Folder("Crib Sheets"), ID_ADD_ITEM, [&] {
        host.AnswerModal<DAskUser>([&sheets](DAskUser& box) {
            EXPECT_EQ(box.m_strPrompt, "CribSheet name:");
            EXPECT_EQ(box.m_strText, "CribSheet 1");
            EXPECT_EQ(sheets.GetSize(), 0UL); // not in the collection yet
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Station 4");
            UserActions::Click(box, IDOK);
        });
    });
    // Cancelling refuses the rename alone, not the sheet: the list still grows to two, and the
    // second sheet opens its dialog as well.
    Choose(Folder("Crib Sheets"), ID_ADD_ITEM, [&] {
        host.AnswerModal<DAskUser>([](DAskUser& box) { UserActions::Click(box, IDCANCEL); });
    });

    // The second default name has number 2 although no sheet is called "CribSheet 1" any longer,
    // so renaming the first sheet does not free its number.
    ASSERT_EQ(sheets.GetSize(), 2UL);
    EXPECT_EQ(sheets[0].GetName(), "Station 4");
    EXPECT_EQ(sheets[1].GetName(), "CribSheet 2"); // a cancelled rename keeps the default name
    EXPECT_NE(sheets[0].GetWrapper().GetDialog(), nullptr);
    EXPECT_NE(sheets[1].GetWrapper().GetDialog(), nullptr);
    // No UpdateTree is called after the commands, so the nodes must come from the commands
    // themselves.
    EXPECT_EQ(Children(Folder("Crib Sheets")), (std::vector<CString>{"Station 4", "CribSheet 2"}));
}

TEST_F(BranchFolderCommands, AddNewVXDocTakesTheNextFreeNameAndShowsItInTheFolder)
{
    ::setenv("VELTRANE_RTF_EDITOR", "true", 1); // the editor the document opens in ends at once
    // The list starts with one document already named "VXDoc 2". The first add arrives at number
    // 2, finds it in use and becomes "VXDoc 2*"; the second becomes "VXDoc 3".
    auto* taken = new VXDoc;
    taken->SetName("VXDoc 2");
    collection->GetVXDocs().Add(taken);
    document.UpdateTree();
    Choose(Folder("VX Doc"), ID_ADD_ITEM);
    Choose(Folder("VX Doc"), ID_ADD_ITEM);
    ::unsetenv("VELTRANE_RTF_EDITOR");

    std::vector<CString> names;
    for (unsigned long i = 0; i < collection->GetVXDocs().GetSize(); ++i)
        names.push_back(collection->GetVXDocs()[i].GetName());
    EXPECT_EQ(names, (std::vector<CString>{"VXDoc 2", "VXDoc 2*", "VXDoc 3"}));
    EXPECT_EQ(Children(Folder("VX Doc")), names);
}

// ---- Pictures: Import File

// A Windows bitmap written field by field: rows padded to four bytes, bottom row first unless
// topDown; 8-bit pictures carry a grey palette (index i is grey i).
std::string MakeBmp(int width, int height, int bits, bool topDown, const std::vector<COLORREF>& pixels)
{
    // Writes the low bytes of the value, least significant first, as the bitmap format asks. The
    // value 40 in four bytes gives 28 00 00 00 in hexadecimal.
    auto put = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(char((value >> (8 * i)) & 0xFF));
    };
    // 256 entries of four bytes, 1024 in all, for 8-bit pictures; the other depths carry no
    // palette.
    const uint32_t paletteBytes = bits == 8 ? 256 * 4 : 0;
    // Bits per row rounded up to whole 32-bit words, then turned into bytes. Three pixels of 24
    // bits make 72 bits; (72 + 31) / 32 is 3 words, so 12 bytes for 9 bytes of colour. Three 8-bit
    // pixels take 4 bytes.
    const uint32_t stride = ((uint32_t(width) * uint32_t(bits) + 31) / 32) * 4;
    // Where the pixels begin: 14 bytes of file header, 40 of picture header, then the palette.
    // That is 54 for 24 and 32 bits and 1078 for 8 bits.
    const uint32_t offset = 14 + 40 + paletteBytes;
    // Field order and sizes are fixed by the format, and a later test depends on them too: it
    // overwrites bytes of the finished string, with the pixel offset at 10, the width at 18, the
    // height at 22 and the compression at 30.
    std::string out = "BM";
    put(out, offset + stride * uint32_t(height), 4);
    put(out, 0, 4);
    put(out, offset, 4);
    put(out, 40, 4);
    put(out, uint32_t(width), 4);
    // A negative height marks rows stored from the top down. The cast keeps the two's complement
    // pattern, so -2 goes out as FE FF FF FF.
    put(out, uint32_t(topDown ? -height : height), 4);
    put(out, 1, 2);
    put(out, uint32_t(bits), 2);
    put(out, 0, 4); // uncompressed
    put(out, stride * uint32_t(height), 4);
    put(out, 2835, 4);
    put(out, 2835, 4);
    put(out, bits == 8 ? 256 : 0, 4);
    put(out, 0, 4);
    // Entry i repeats i in its three colour bytes and leaves the fourth at 0, so entry 40 is
    // written as 28 28 28 00.
    for (uint32_t i = 0; i < paletteBytes / 4; ++i)
        put(out, i | i << 8 | i << 16, 4);
    for (int row = 0; row < height; ++row) {
        // The pixels argument runs from the top row down. For a height of 2 stored bottom up, the
        // first row written is y 1 and the second y 0.
        const int y = topDown ? row : height - 1 - row;
        std::string line;
        for (int x = 0; x < width; ++x) {
            const COLORREF c = pixels[size_t(y) * size_t(width) + size_t(x)];
            if (bits == 8) {
                // The red value serves as the palette index. This holds for grey pixels alone,
                // since entry i is grey i; a coloured pixel would lose its green and blue.
                line.push_back(char(GetRValue(c)));
                continue;
            }
            // Blue comes first in the file, the reverse of the order in which RGB() takes its
            // arguments.
            line.push_back(char(GetBValue(c)));
            line.push_back(char(GetGValue(c)));
            line.push_back(char(GetRValue(c)));
            if (bits == 32)
                line.push_back(char(0));
        }
        // Fills the row up to the stride with zeros: a 24-bit row of three pixels grows from 9 to
        // 12 bytes. Without this the next row would start too early.
        line.resize(stride, '\0');
        out += line;
    }
    return out;
}

// Reads the picture row by row from the top, left to right. That is the order of MakeBmp's pixels
// argument, so the two vectors can be compared directly.
std::vector<COLORREF> PixelsOf(const CDibSection& image)
{
    std::vector<COLORREF> pixels;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            pixels.push_back(image.GetPixel(x, y));
    return pixels;
}

TEST_F(BranchFolderCommands, ImportFileReadsEachKindOfPictureIntoANewPictureNamedAfterTheFile)
{
    ScratchFolder folder;
    // Six different colours in a 3 x 2 picture, so reversed rows, swapped red and blue or padding
    // read as pixels would change the result.
    const std::vector<COLORREF> colours = {RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255),
                                           RGB(10, 20, 30),  RGB(200, 100, 50), RGB(1, 2, 3)};
    const std::vector<COLORREF> greys = {RGB(0, 0, 0),     RGB(40, 40, 40),   RGB(80, 80, 80),
                                         RGB(120, 120, 120), RGB(160, 160, 160), RGB(255, 255, 255)};
    // The PNG is drawn and saved here, before the loop, which is why its case has no bytes to
    // write. Index 4 lands at x 1, y 1.
    CDibSection png;
    ASSERT_TRUE(png.Create(3, 2));
    for (int i = 0; i < 6; ++i)
        png.SetPixel(i % 3, i / 3, colours[size_t(i)]);
    ASSERT_TRUE(png.SavePng((folder / "shot.png").c_str()));

    struct Case {
        const char* file;
        std::string bytes; // written unless empty
        std::vector<COLORREF> expected;
        CString name;
    };
    const Case cases[] = {
        {"bottom.bmp", MakeBmp(3, 2, 24, false, colours), colours, "bottom"},
        {"top.bmp", MakeBmp(3, 2, 24, true, colours), colours, "top"},
        {"wide.bmp", MakeBmp(3, 2, 32, false, colours), colours, "wide"},
        {"grey.bmp", MakeBmp(3, 2, 8, false, greys), greys, "grey"},
        {"shot.png", "", colours, "shot"},
    };
    CollectionPictures& pictures = collection->GetPictures();
    for (const Case& c : cases) {
        if (!c.bytes.empty())
            ScratchFolder::Write(folder / c.file, c.bytes);
        Choose(Folder("Pictures"), ID_ADD_ITEM, [&] {
            host.AnswerFile(CString((folder / c.file).c_str()));
        });
        // Guards the index below: the size is unsigned, so subtracting 1 from an empty list's size
        // would wrap round.
        ASSERT_GT(pictures.GetSize(), 0UL) << c.file;
        // The pictures pile up from case to case, so the one just imported is read from the end of
        // the list.
        const PictureItem& picture = pictures[pictures.GetSize() - 1];
        EXPECT_EQ(picture.GetName(), c.name) << c.file;
        ASSERT_EQ(picture.GetDibSection().GetWidth(), 3) << c.file;
        ASSERT_EQ(picture.GetDibSection().GetHeight(), 2) << c.file;
        EXPECT_EQ(PixelsOf(picture.GetDibSection()), c.expected) << c.file;
    }
    // The same file again: the name is made unique in the collection.
    Choose(Folder("Pictures"), ID_ADD_ITEM, [&] {
        host.AnswerFile(CString((folder / "top.bmp").c_str()));
    });
    // Five cases and the repeat make six. The repeated file keeps "top" at the start of its name,
    // which Find reports as 0; how the rest of the name differs is left open.
    ASSERT_EQ(pictures.GetSize(), 6UL);
    EXPECT_NE(pictures[5].GetName(), "top");
    EXPECT_EQ(pictures[5].GetName().Find("top"), 0);

    std::vector<CString> names;
    for (unsigned long i = 0; i < pictures.GetSize(); ++i)
        names.push_back(pictures[i].GetName());
    EXPECT_EQ(Children(Folder("Pictures")), names);
}

TEST_F(BranchFolderCommands, ImportFileOfAJpegKeepsItsColoursWithinTheCompressionsError)
{
    ScratchFolder folder;
    // Pixels hold alpha, red, green and blue from the highest byte down: 0xFFC83214 is opaque with
    // red 200, green 50 and blue 20.
    CGXImage source;
    source.width = 16;
    source.height = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            source.pixels.push_back(x < 8 ? 0xFFC83214u : 0xFF1464C8u); // two flat halves
    ScratchFolder::Write(folder / "scan.jpg", CGridImageCtrlUserAttribute::EncodeJpeg(source));
    Choose(Folder("Pictures"), ID_ADD_ITEM, [&] {
        host.AnswerFile(CString((folder / "scan.jpg").c_str()));
    });
    ASSERT_EQ(collection->GetPictures().GetSize(), 1UL);
    const PictureItem& picture = collection->GetPictures()[0];
    EXPECT_EQ(picture.GetName(), "scan");
    ASSERT_EQ(picture.GetDibSection().GetWidth(), 16);
    ASSERT_EQ(picture.GetDibSection().GetHeight(), 8);
    // One sample from each half, at x 2 and x 13, away from the edge at x 8 where compression can
    // mix the colours. A margin of 12 lets red 200 come back as 188 to 212, far too narrow for the
    // halves to be confused.
    for (const auto& [x, y, colour] : {std::tuple{2, 3, RGB(0xC8, 0x32, 0x14)}, {13, 4, RGB(0x14, 0x64, 0xC8)}}) {
        const COLORREF read = picture.GetDibSection().GetPixel(x, y);
        EXPECT_NEAR(GetRValue(read), GetRValue(colour), 12) << x;
        EXPECT_NEAR(GetGValue(read), GetGValue(colour), 12) << x;
        EXPECT_NEAR(GetBValue(read), GetBValue(colour), 12) << x;
    }
}

TEST_F(BranchFolderCommands, ImportFileIgnoresFilesThatAreNoReadablePictureWithoutAMessage)
{
    ScratchFolder folder;
    const std::vector<COLORREF> one = {RGB(1, 2, 3)};
    // Rows of 192 bytes, 64 of them, and 54 bytes of headers make 12342 bytes. Half of that
    // remains, 6171, while the header still claims the whole picture.
    std::string truncated = MakeBmp(64, 64, 24, false, std::vector<COLORREF>(64 * 64, RGB(9, 9, 9)));
    truncated.resize(truncated.size() / 2);
    std::string huge = MakeBmp(1, 1, 24, false, one);
    // 100000 is 0x186A0, written low byte first as A0 86 01 00 over both width and height. At 24
    // bits such a picture would need about 30 GB, while the file holds one pixel.
    for (int i = 0; i < 4; ++i) { // 100000 x 100000 pixels claimed
        huge[size_t(18 + i)] = char((100000u >> (8 * i)) & 0xFF);
        huge[size_t(22 + i)] = char((100000u >> (8 * i)) & 0xFF);
    }
    std::string badOffset = MakeBmp(1, 1, 24, false, one);
    // The low two bytes of the pixel offset become 0xFFF0, or 65520, far past the end of a file of
    // 58 bytes.
    badOffset[10] = char(0xF0);
    badOffset[11] = char(0xFF);
    // An 8-bit picture, as compression 1 belongs to that depth. The header alone changes; the
    // pixel data stays as it was written.
    std::string rle = MakeBmp(1, 1, 8, false, one);
    rle[30] = 1; // run-length compressed
    // A PNG signature and header that claims 60000 x 60000 pixels, and nothing after it.
    std::string hugePng("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60\x08\x02\0\0\0", 29);
    const std::pair<const char*, std::string> files[] = {
        {"notes.txt", "not a picture"},   {"truncated.bmp", truncated}, {"huge.bmp", huge},
        {"offset.bmp", badOffset},        {"rle.bmp", rle},             {"huge.png", hugePng},
        {"broken.jpg", "\xFF\xD8\xFF\xE0 garbage"}, {"empty.png", ""},
    };
    // The files fail in different ways: wrong content, too little data, sizes the data cannot
    // back, an offset outside the file, a compressed kind and no bytes at all. The count is
    // checked after each, so a failure names the file that got through.
    for (const auto& [name, bytes] : files) {
        ScratchFolder::Write(folder / name, bytes);
        const CString path((folder / name).c_str());
        Choose(Folder("Pictures"), ID_ADD_ITEM, [&] { host.AnswerFile(path); });
        EXPECT_EQ(collection->GetPictures().GetSize(), 0UL) << name;
    }
    Choose(Folder("Pictures"), ID_ADD_ITEM, [&] { host.AnswerFile(CString((folder / "missing.bmp").c_str())); });
    Choose(Folder("Pictures"), ID_ADD_ITEM, [&] { host.AnswerFile(std::vector<CString>{}); }); // cancelled
    EXPECT_EQ(collection->GetPictures().GetSize(), 0UL);
    // Goes through the prompts the host recorded during the whole test, so a message box shown for
    // any one of the files is found here.
    for (const platform::Prompt& prompt : host.Prompts())
        EXPECT_NE(prompt.kind, platform::PromptKind::MessageBox) << prompt.text.GetString();
}

// ---- Pictures: Capture Current View

TEST_F(BranchFolderCommands, CaptureCurrentViewAddsAPhotoOfTheViewToTheFoldersCollection)
{
    CTView view;
    document.AddView(&view);
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 100), &frame, AFX_IDW_PANE_FIRST));
    frame.SetActiveView(&view);
    // A second collection separates the clicked folder from the active collection. The photo must
    // go by the folder, so "A" has to stay empty.
    auto* second = new Collection;
    second->SetName("B");
    document.GetDatabase().AddCollection(second); // the active collection stays "A"
    // The collection is filed in the root folder so that it has a node, which the assertion below
    // confirms before its children are searched.
    document.GetRootFolder().AddCollectionRef(second->GetRef());
    document.UpdateTree();
    ASSERT_NE(second->GetTreeItem(), nullptr);

    // Two captures, because the second meets a picture already called "Photo" and must get another
    // name.
    for (int i = 0; i < 2; ++i)
        Choose(Child(second->GetTreeItem(), "Pictures"), ID_ADD_WATCH_WINDOW);
    frame.SetActiveView(nullptr);

    EXPECT_EQ(collection->GetPictures().GetSize(), 0UL);
    CollectionPictures& pictures = second->GetPictures();
    ASSERT_EQ(pictures.GetSize(), 2UL);
    EXPECT_EQ(pictures[0].GetName(), "Photo");
    EXPECT_NE(pictures[1].GetName(), "Photo");
    EXPECT_FALSE(pictures[0].GetDibSection().IsEmpty());
    // The photo is measured against the client area the view reports, not against the 200 x 100
    // given to Create.
    CRect client;
    view.GetClientRect(&client);
    EXPECT_EQ(pictures[0].GetDibSection().GetWidth(), client.Width());
    EXPECT_EQ(pictures[0].GetDibSection().GetHeight(), client.Height());
    EXPECT_EQ(Children(Child(second->GetTreeItem(), "Pictures")),
              (std::vector<CString>{pictures[0].GetName(), pictures[1].GetName()}));
    document.RemoveView(&view);
}

TEST_F(BranchFolderCommands, CaptureWithoutAViewLeavesTheEmptyPhotoInTheList)
{
    // This test creates no view. The picture is still added under its usual name, with an empty
    // image.
    Choose(Folder("Pictures"), ID_ADD_WATCH_WINDOW);
    ASSERT_EQ(collection->GetPictures().GetSize(), 1UL);
    EXPECT_EQ(collection->GetPictures()[0].GetName(), "Photo");
    EXPECT_TRUE(collection->GetPictures()[0].GetDibSection().IsEmpty());
}

// ---- Move Up / Move Down of collections and folders

class CollectionOrder : public BranchFolderCommands
{
protected:
    // Two registrations: the database gets the collection and the folder gets its reference.
    // Callers run UpdateTree afterwards, before they click or read nodes.
    Collection* AddCollection(const char* name, CollectionFolder& into)
    {
        auto* added = new Collection;
        added->SetName(name);
        document.GetDatabase().AddCollection(added);
        into.AddCollectionRef(added->GetRef());
        return added;
    }
    // The new folder goes to the end of the given one's list and is returned, so calls can be
    // nested to build a hierarchy. As with AddCollection, UpdateTree is left to the caller.
    CollectionFolder* AddFolder(const char* name, CollectionFolder& into)
    {
        auto* added = new CollectionFolder(name);
        added->SetExpanded(true); // so that the nodes below it can be clicked
        into.AddItem(added);
        return added;
    }
    // The order command from the popup of the item's node.
    void Order(DatabaseItem* item, UINT command) { Choose(item->GetTreeItem(), command); }
    // The names in the folder's list, as the job keeps them.
    std::vector<CString> Listed(CollectionFolder& folder)
    {
        std::vector<CString> names;
        for (unsigned long i = 0; i < folder.GetSize(); ++i) {
            // A folder lists two kinds of entry here: sub-folders, named directly, and references,
            // whose name is fetched from the collection in the database. An entry of another class
            // is left out, and a reference must still resolve, as the result is used at once.
            if (auto* sub = DYNAMIC_DOWNCAST(CollectionFolder, folder.GetAt(i)))
                names.push_back(sub->GetName());
            else if (auto* entry = DYNAMIC_DOWNCAST(CollectionRefFolderItem, folder.GetAt(i)))
                names.push_back(document.GetDatabase().GetCollection(entry->GetCollectionRef())->GetName());
        }
        return names;
    }
};

TEST_F(CollectionOrder, TheTreeFollowsTheFoldersListAfterMoveUpAndMoveDown)
{
    CollectionFolder& root = document.GetRootFolder();
    CollectionFolder* defaults = nullptr;
    ASSERT_TRUE(root.FindFolderByName("Default Folder", defaults));
    Collection* b = AddCollection("B", root);
    Collection* c = AddCollection("C", *defaults);
    AddCollection("D", *defaults);
    defaults->SetExpanded(true);
    document.UpdateTree();
    ASSERT_EQ(TopLevel(), (std::vector<CString>{"A", "Default Folder", "B"}));
    // Taken once, before the moves, and used after each step. The folder itself moves during the
    // steps, so its node's handle has to stay valid through that.
    HTREEITEM defaultsNode = defaults->GetTreeItem();

    struct Step {
        DatabaseItem* item;
        UINT command;
        std::vector<CString> top;
        std::vector<CString> inDefaults;
    };
    // The steps build on each other: each row gives the state after its command, starting from A,
    // Default Folder, B. Moving the folder up in the third row brings that first order back, and
    // the fourth row undoes it. The last two rows swap C and D inside the folder and leave the
    // root alone.
    const Step steps[] = {
        {b, ID_MOVE_UP, {"A", "B", "Default Folder"}, {"C", "D"}},
        {collection, ID_MOVE_UP, {"A", "B", "Default Folder"}, {"C", "D"}}, // the first stays first
        {defaults, ID_MOVE_UP, {"A", "Default Folder", "B"}, {"C", "D"}},
        {defaults, ID_MOVE_DOWN, {"A", "B", "Default Folder"}, {"C", "D"}},
        {defaults, ID_MOVE_DOWN, {"A", "B", "Default Folder"}, {"C", "D"}}, // the last stays last
        {c, ID_MOVE_DOWN, {"A", "B", "Default Folder"}, {"D", "C"}},
        {c, ID_MOVE_UP, {"A", "B", "Default Folder"}, {"C", "D"}},
    };
    for (const Step& step : steps) {
        // Read before the command so that failure messages can name the moved item.
        const CString moved = tree->GetItemText(step.item->GetTreeItem());
        Order(step.item, step.command);
        EXPECT_EQ(Listed(root), step.top) << moved.GetString();
        EXPECT_EQ(TopLevel(), step.top) << moved.GetString();
        EXPECT_EQ(Listed(*defaults), step.inDefaults) << moved.GetString();
        EXPECT_EQ(Children(defaultsNode), step.inDefaults) << moved.GetString();
    }
}

TEST_F(CollectionOrder, AFolderNamedLikeAFolderElsewhereIsSortedByItsOwnPlace)
{
    CollectionFolder& root = document.GetRootFolder();
    // Two folders will be called "Parts", one inside Outer and one in the root. A sort that looked
    // its folder up by name could find the wrong one; the checks show that the root's folder moves
    // and Outer's stays.
    CollectionFolder* outer = AddFolder("Outer", root);
    AddFolder("Parts", *outer);
    AddCollection("B", root);
    CollectionFolder* parts = AddFolder("Parts", root);
    document.UpdateTree();
    ASSERT_EQ(TopLevel(), (std::vector<CString>{"A", "Default Folder", "Outer", "B", "Parts"}));

    // From A, Default Folder, Outer, B, Parts the first move passes B and the second passes Outer,
    // one place per command.
    Order(parts, ID_MOVE_UP);
    EXPECT_EQ(Listed(root), (std::vector<CString>{"A", "Default Folder", "Outer", "Parts", "B"}));
    EXPECT_EQ(TopLevel(), Listed(root));
    Order(parts, ID_MOVE_UP);
    EXPECT_EQ(TopLevel(), (std::vector<CString>{"A", "Default Folder", "Parts", "Outer", "B"}));
    EXPECT_EQ(Children(outer->GetTreeItem()), (std::vector<CString>{"Parts"}));
}

// ---- The folder's other commands

// The prompt's offer, then what the operator types (nothing: the offer is kept).
void AnswerName(MenuRecordingHost& host, const CString& question, const CString& offered, const char* typed)
{
    // The captures are copies because the box opens later, after AnswerName has returned. typed is
    // copied as a pointer, so its text has to live until then; the callers pass literals.
    host.AnswerModal<DAskUser>([question, offered, typed](DAskUser& box) {
        EXPECT_EQ(box.m_strPrompt, question);
        EXPECT_EQ(box.m_strText, offered);
        // Null keeps the offered name, while " " is typed like other text and so replaces it.
        if (typed)
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, typed);
        UserActions::Click(box, IDOK);
    });
}

TEST_F(CollectionOrder, NewSubFolderOffersANameAndKeepsSiblingNamesApart)
{
    CollectionFolder& root = document.GetRootFolder();
    CollectionFolder* jigs = AddFolder("Jigs", root);
    // Has the very name that Jigs will offer for its first sub-folder, but sits in the root. Names
    // have to differ among siblings, so it does not stand in the way of a "Jigs SubFolder" inside
    // Jigs.
    CollectionFolder* inner = AddFolder("Jigs SubFolder", root);
    document.UpdateTree();
    struct Case {
        CollectionFolder* folder;
        const char* offered;
        const char* typed;
        const char* made;
    };
    // The cases run in order, and the second offer in each folder depends on the first. An empty
    // Jigs offers its name with " SubFolder"; the next offer moves the last letter on from r to s.
    // The folder already called "Jigs SubFolder" offers _A, then _B. The last typed name loses its
    // nine punctuation characters and keeps its ten letters.
    const Case cases[] = {
        {jigs, "Jigs SubFolder", nullptr, "Jigs SubFolder"},
        {jigs, "Jigs SubFoldes", nullptr, "Jigs SubFoldes"}, // the last sub-folder's name, advanced
        {inner, "Jigs SubFolder_A", nullptr, "Jigs SubFolder_A"},
        {inner, "Jigs SubFolder_B", "a/b:c*d?e\"f<g>h|i\\j", "abcdefghij"},
    };
    for (const Case& c : cases) {
        Choose(c.folder->GetTreeItem(), ID_ASSOCIATE_POINTS,
               [&] { AnswerName(host, "New Sub-Folder Name", c.offered, c.typed); });
        ASSERT_GT(c.folder->GetSize(), 0UL);
        auto* made = DYNAMIC_DOWNCAST(CollectionFolder, c.folder->GetAt(c.folder->GetSize() - 1));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetName(), c.made);
        EXPECT_EQ(made->GetParentFolder(), c.folder);
        EXPECT_EQ(Children(c.folder->GetTreeItem()), Listed(*c.folder));
    }
    // A blank name is refused.
    Choose(jigs->GetTreeItem(), ID_ASSOCIATE_POINTS, [&] {
        // The offer has moved on from "Jigs SubFoldes" to a final t. Two answers are queued, as
        // the message box follows the accepted box, and the size of 2 afterwards shows that
        // nothing was added.
        AnswerName(host, "New Sub-Folder Name", "Jigs SubFoldet", " ");
        host.AnswerMessageBox(IDOK, "Blank names not allowed.");
    });
    EXPECT_EQ(jigs->GetSize(), 2UL);
}

TEST_F(CollectionOrder, NewFolderGoesBesideTheFolderAndTheTreesOwnNewFolderIntoTheRoot)
{
    CollectionFolder& root = document.GetRootFolder();
    CollectionFolder* jigs = AddFolder("Jigs", root);
    CollectionFolder* inner = AddFolder("Pins", *jigs);
    document.UpdateTree();
    // The popup belongs to Pins, but the new folder goes into its parent Jigs. The offer is Pins
    // with its last letter advanced from s to t.
    Choose(inner->GetTreeItem(), ID_ADD_ITEM, [&] { AnswerName(host, "New Folder Name", "Pint", "Bolts"); });
    EXPECT_EQ(Listed(*jigs), (std::vector<CString>{"Pins", "Bolts"}));
    EXPECT_EQ(Children(jigs->GetTreeItem()), (std::vector<CString>{"Pins", "Bolts"}));

    // This command is sent to the tree without a popup, so the answer is queued here and the check
    // for leftovers is made by hand. SendMessage returns when the command has been handled, so the
    // test does not pump.
    AnswerName(host, "New Folder Name", "Jigt", "Tools");
    tree->SendMessage(WM_COMMAND, ID_NEW_FOLDER, 0);
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(Listed(root), (std::vector<CString>{"A", "Default Folder", "Jigs", "Tools"}));
    EXPECT_EQ(TopLevel(), Listed(root));
}

TEST_F(CollectionOrder, RenameKeepsTheNameApartFromItsSiblings)
{
    CollectionFolder& root = document.GetRootFolder();
    CollectionFolder* jigs = AddFolder("Jigs", root);
    document.UpdateTree();
    // The colon is dropped from the typed text, as in new sub-folder names, so "Fix:tures" becomes
    // "Fixtures".
    Choose(jigs->GetTreeItem(), ID_RENAME, [&] { AnswerName(host, "Folder name", "Jigs", "Fix:tures"); });
    EXPECT_EQ(jigs->GetName(), "Fixtures");
    // Differs from the sibling's name in case alone, yet counts as taken. The test does not fix
    // the replacement and reads back whatever name the folder got.
    Choose(jigs->GetTreeItem(), ID_RENAME, [&] { AnswerName(host, "Folder name", "Fixtures", "default folder"); });
    EXPECT_NE(jigs->GetName(), "default folder"); // the sibling "Default Folder" has it
    EXPECT_EQ(TopLevel(), (std::vector<CString>{"A", "Default Folder", jigs->GetName()}));
    const CString kept = jigs->GetName();
    Choose(jigs->GetTreeItem(), ID_RENAME, [&] {
        host.AnswerModal<DAskUser>([](DAskUser& box) {
            // Text is in the box when it is cancelled, so a name stored regardless would show as
            // "Other".
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Other");
            UserActions::Click(box, IDCANCEL);
        });
    });
    EXPECT_EQ(jigs->GetName(), kept);
}

TEST_F(CollectionOrder, DeleteRemovesTheFoldersCollectionsAndSubFoldersAfterAsking)
{
    CollectionFolder& root = document.GetRootFolder();
    CollectionFolder* cell = AddFolder("Cell", root);
    AddCollection("C", *cell);
    CollectionFolder* inner = AddFolder("Cell", *cell); // named like its parent
    AddCollection("D", *inner);
    AddCollection("E", root);
    document.UpdateTree();
    const char* question = "Are you sure that you want to delete this folder?";

    Choose(cell->GetTreeItem(), ID_DELETE, [&] { host.AnswerMessageBox(IDNO, question); });
    // Four collections: A, C, D and E. Answering No must leave them all.
    EXPECT_EQ(document.GetDatabase().GetSize(), 4UL);

    // The inner Cell takes D with it, leaving three. Its parent has the same name, so a removal by
    // name alone could have hit the outer folder; C, still listed there, shows that it did not.
    Choose(inner->GetTreeItem(), ID_DELETE, [&] { host.AnswerMessageBox(IDYES, question); });
    EXPECT_EQ(Listed(*cell), (std::vector<CString>{"C"}));
    EXPECT_EQ(Children(cell->GetTreeItem()), (std::vector<CString>{"C"}));
    ASSERT_EQ(document.GetDatabase().GetSize(), 3UL);

    // Now the outer folder goes with C, which leaves A and E. inner was deleted above and is not
    // used again.
    Choose(cell->GetTreeItem(), ID_DELETE, [&] { host.AnswerMessageBox(IDYES, question); });
    EXPECT_EQ(Listed(root), (std::vector<CString>{"A", "Default Folder", "E"}));
    EXPECT_EQ(TopLevel(), Listed(root));
    ASSERT_EQ(document.GetDatabase().GetSize(), 2UL);
    EXPECT_EQ(document.GetDatabase().GetAt(1)->GetName(), "E");
}

TEST_F(CollectionOrder, DeletingTheFolderOfTheOnlyCollectionFailsAndKeepsIt)
{
    CollectionFolder& root = document.GetRootFolder();
    CollectionFolder* defaults = nullptr;
    ASSERT_TRUE(root.FindFolderByName("Default Folder", defaults));
    // Puts something that can be removed next to something that cannot: the empty sub-folder goes,
    // while the job's one collection stays. The deletion ends half done rather than being undone.
    AddFolder("Empty", *defaults);
    // Moves A out of the root, so that the folder about to be deleted holds the job's only
    // collection.
    ASSERT_TRUE(root.MoveCollectionToFolder(collection->GetRef(), "Default Folder"));
    document.UpdateTree();
    Choose(defaults->GetTreeItem(), ID_DELETE, [&] {
        // Two boxes in a row: the question, given here by its ending, then the notice of failure.
        host.AnswerMessageBox(IDYES, "delete this folder?");
        host.AnswerMessageBox(IDOK, "Failed to remove entire folder.");
    });
    ASSERT_EQ(document.GetDatabase().GetSize(), 1UL);
    EXPECT_EQ(Listed(root), (std::vector<CString>{"Default Folder"}));
    EXPECT_EQ(Listed(*defaults), (std::vector<CString>{"A"}));
    EXPECT_EQ(TopLevel(), (std::vector<CString>{"Default Folder"}));
    EXPECT_EQ(Children(defaults->GetTreeItem()), (std::vector<CString>{"A"}));
}

TEST_F(CollectionOrder, NewCollectionIsFiledInTheFolder)
{
    CollectionFolder& root = document.GetRootFolder();
    CollectionFolder* cell = AddFolder("Cell", root);
    document.UpdateTree();
    // The popup of Cell reaches the new-collection box through this id. The collection named there
    // ends in Cell's list and not in the root's, and the database grows from one collection to
    // two.
    Choose(cell->GetTreeItem(), ID_CLEAR_ASSOCIATIONS, [&] {
        host.AnswerModal<DNewCollection>([](DNewCollection& dialog) {
            UserActions::Type(dialog, IDC_COLLECTION_NAME, "Q");
            UserActions::Click(dialog, IDOK);
        });
    });
    ASSERT_EQ(document.GetDatabase().GetSize(), 2UL);
    EXPECT_EQ(Listed(*cell), (std::vector<CString>{"Q"}));
    EXPECT_EQ(Children(cell->GetTreeItem()), (std::vector<CString>{"Q"}));
    EXPECT_EQ(Listed(root), (std::vector<CString>{"A", "Default Folder", "Cell"}));

    Choose(cell->GetTreeItem(), ID_CLEAR_ASSOCIATIONS, [&] {
        host.AnswerModal<DNewCollection>([](DNewCollection& dialog) { UserActions::Click(dialog, IDCANCEL); });
    });
    EXPECT_EQ(document.GetDatabase().GetSize(), 2UL);
}

TEST_F(CollectionOrder, HideShowAndHighlightReachEveryCollectionBelowTheFolderOnly)
{
    CollectionFolder& root = document.GetRootFolder();
    CollectionFolder* cell = AddFolder("Cell", root);
    // The collection sits two levels down, in Deep inside Cell, so a command that stopped at the
    // folder's direct entries would not reach it.
    Collection* inside = AddCollection("C", *AddFolder("Deep", *cell));
    // Puts one group in a collection's blobs and returns it. With one group below the folder and
    // one outside it, the test sees both what a command reaches and what it leaves alone.
    auto groupIn = [](Collection& owner) {
        auto* group = new Container;
        group->SetName("G");
        owner.GetBlobs().Add(group);
        return group;
    };
    Container* deep = groupIn(*inside);
    Container* outside = groupIn(*collection);
    document.UpdateTree();

    Choose(cell->GetTreeItem(), ID_HIDE_ALL);
    EXPECT_FALSE(deep->IsVisible());
    EXPECT_TRUE(outside->IsVisible());
    Choose(cell->GetTreeItem(), ID_SHOW_ALL);
    EXPECT_TRUE(deep->IsVisible());
    Choose(cell->GetTreeItem(), ID_HIGHLIGHT);
    EXPECT_TRUE(deep->IsHighlighted());
    EXPECT_FALSE(outside->IsHighlighted());
    Choose(cell->GetTreeItem(), ID_HIGHLIGHT); // only switches it on
    EXPECT_TRUE(deep->IsHighlighted());
}

// ---- Hide All Subroutines is kept with the job

TEST_F(BranchFolderCommands, HideAllSubroutinesIsSavedWithTheJobAndANewJobStartsWithout)
{
    ScratchFolder folder;
    // The command is a switch: chosen here it turns hiding on, and chosen again further down it
    // turns it off.
    Choose(Folder("Measurement Plans"), ID_HIDE_ALL_SUBROUTINES);
    ASSERT_TRUE(document.GetHideSubroutines());
    const CString path((folder / "hidden.dov").c_str());
    ASSERT_TRUE(document.OnSaveDocument(path));

    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_TRUE(reopened.GetHideSubroutines());
    // The same document object is used again for a new job, so the setting just loaded has to be
    // reset rather than carried over.
    ASSERT_TRUE(reopened.OnNewDocument());
    EXPECT_FALSE(reopened.GetHideSubroutines());

    Choose(Folder("Measurement Plans"), ID_HIDE_ALL_SUBROUTINES);
    ASSERT_FALSE(document.GetHideSubroutines());
    // Overwrites the file saved with hiding on; another document object then reads it back.
    ASSERT_TRUE(document.OnSaveDocument(path));
    CTDoc shown;
    ASSERT_TRUE(shown.OnOpenDocument(path));
    EXPECT_FALSE(shown.GetHideSubroutines());
}

// ---- Report documents and designed reports in their folders

// One of the two report kinds the "VX Reports" and "VX Dynamic Reports" folders show.
struct ReportKind {
    const char* folder;
    const char* kind; // as the delete question and the refusal name it
    // Creates an item of this kind, adds it to the collection and returns it, so the tests can ask
    // for its node later. These members are plain function pointers; the table's lambdas convert
    // to them because they capture nothing.
    DatabaseItem* (*add)(Collection& collection, const char* name);
    unsigned long (*count)(Collection& collection);
    CString (*nameAt)(Collection& collection, unsigned long index);
    // Takes an item made by add of the same entry: the lambda casts to the concrete class without
    // a check.
    ModelessDialogTracker& (*window)(DatabaseItem& item);
};

// Tests loop over both entries, so one body covers both kinds. The order counts in one place: the
// template test at the end takes entry 0 as the report documents.
const ReportKind kReportKinds[] = {
    {"VX Reports", "VXReport",
     [](Collection& c, const char* name) -> DatabaseItem* {
         auto* item = new VXReportDoc;
         item->SetName(name);
         c.GetReports().Add(item);
         return item;
     },
     [](Collection& c) { return c.GetReports().GetSize(); },
     [](Collection& c, unsigned long i) { return c.GetReports().GetAt(i)->GetName(); },
     [](DatabaseItem& item) -> ModelessDialogTracker& { return static_cast<VXReportDoc&>(item).GetWindowTracker(); }},
    {"VX Dynamic Reports", "VXDynamicReport",
     [](Collection& c, const char* name) -> DatabaseItem* {
         auto* item = new VXDynamicReport;
         item->SetName(name);
         c.GetDynamicReports().Add(item);
         return item;
     },
     [](Collection& c) { return c.GetDynamicReports().GetSize(); },
     [](Collection& c, unsigned long i) { return c.GetDynamicReports().GetAt(i)->GetName(); },
     [](DatabaseItem& item) -> ModelessDialogTracker& {
         return static_cast<VXDynamicReport&>(item).GetWindowTracker();
     }},
};

class ReportFolderNodes : public BranchFolderCommands
{
protected:
    // Reads the names through the table, so it works for either kind. The collection is a
    // parameter because the move test compares two of them.
    std::vector<CString> Listed(const ReportKind& kind, Collection& in) const
    {
        std::vector<CString> names;
        for (unsigned long i = 0; i < kind.count(in); ++i)
            names.push_back(kind.nameAt(in, i));
        return names;
    }
    Collection* AddCollection(const char* name)
    {
        CollectionArray& database = document.GetDatabase();
        return database.GetCollection(database.FindOrCreateCollection(name));
    }
    // The command chosen from the popup of the item's node, scrolled into sight first.
    void Command(DatabaseItem* item, UINT command, const std::function<void()>& answers = {})
    {
        // Checked before scrolling, since an item added without a following UpdateTree may have no
        // node yet.
        ASSERT_NE(item->GetTreeItem(), nullptr);
        tree->EnsureVisible(item->GetTreeItem());
        Choose(item->GetTreeItem(), command, answers);
    }
    // Answers the collection chooser by double-clicking the collection of that name.
    void PickCollectionNamed(const char* name)
    {
        // Queues the answer alone. The search runs once the dialog is open, as its tree is not
        // there before.
        host.AnswerModal<DSelectCollectionFromFolder>([name](DSelectCollectionFromFolder& dialog) {
            CTreeCtrl& chooser = dialog.GetTree();
            HTREEITEM node = FindNode(chooser, name, chooser.GetRootItem());
            ASSERT_NE(node, nullptr) << name;
            chooser.DoubleClickByOperator(node);
        });
    }
    static HTREEITEM FindNode(const CTreeCtrl& in, const CString& label, HTREEITEM first)
    {
        // Searches depth first: the node, then what lies below it, then its next sibling. The
        // first match wins, and a null start, such as the child of a leaf, ends the recursion with
        // null.
        for (HTREEITEM node = first; node; node = in.GetNextSiblingItem(node)) {
            if (in.GetItemText(node) == label)
                return node;
            if (HTREEITEM found = FindNode(in, label, in.GetChildItem(node)))
                return found;
        }
        return nullptr;
    }
};

TEST_F(ReportFolderNodes, EachItemIsANodeOfItsCollectionsFolderMadeOnce)
{
    Collection* other = AddCollection("B");
    for (const ReportKind& kind : kReportKinds) {
        // Both kinds run through the same lines, so the trace tells which one a failure belongs
        // to.
        SCOPED_TRACE(kind.folder);
        DatabaseItem* alpha = kind.add(*collection, "Alpha");
        DatabaseItem* beta = kind.add(*collection, "Beta");
        kind.add(*other, "Elsewhere");
        document.UpdateTree();
        // The second update finds the nodes already there; doubled labels in the checks below
        // would mean that it made them again.
        document.UpdateTree();

        EXPECT_EQ(Children(Folder(kind.folder)), (std::vector<CString>{"Alpha", "Beta"}));
        EXPECT_EQ(Children(Child(other->GetTreeItem(), kind.folder)), (std::vector<CString>{"Elsewhere"}));
        for (DatabaseItem* item : {alpha, beta}) {
            HTREEITEM node = item->GetTreeItem();
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(tree->GetParentItem(node), Folder(kind.folder));
            // The node carries the item's address and the item knows its node, so the link is
            // checked in both directions.
            EXPECT_EQ(tree->GetItemData(node), DWORD_PTR(item));
            EXPECT_EQ(tree->GetChildItem(node), nullptr);
            // The start value of -1 keeps an image that was not filled in from passing as 0.
            int image = -1;
            int selected = -1;
            ASSERT_TRUE(tree->GetItemImage(node, image, selected));
            EXPECT_EQ(image, 0);
        }
    }
}

TEST_F(ReportFolderNodes, TheFolderOfAnEmptyListIsHiddenWithEmptyCategoriesAndShownWithItsItems)
{
    // Reverses the fixture's setting. On the second pass VX Reports already has an item while VX
    // Dynamic Reports must still be hidden, so the categories are judged one by one.
    document.SetHideEmptyCategories(true);
    document.UpdateTree();
    for (const ReportKind& kind : kReportKinds) {
        SCOPED_TRACE(kind.folder);
        EXPECT_EQ(Folder(kind.folder), nullptr);
        kind.add(*collection, "Only");
        document.UpdateTree();
        EXPECT_EQ(Children(Folder(kind.folder)), (std::vector<CString>{"Only"}));
    }
}

TEST_F(ReportFolderNodes, ViewOpensAndClosesTheWindowAndIsTickedWhileItIsOpen)
{
    CTView view; // the tree acts on double clicks only with a view
    document.AddView(&view);
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 100), &frame, AFX_IDW_PANE_FIRST));
    frame.SetActiveView(&view);
    for (const ReportKind& kind : kReportKinds) {
        SCOPED_TRACE(kind.folder);
        DatabaseItem* item = kind.add(*collection, "Report");
        document.UpdateTree();
        HTREEITEM node = item->GetTreeItem();

        // Opens the window. host.checked holds what the popup showed, and the popup comes before
        // the command, so it is empty here although the window is open by the time of the check.
        Command(item, ID_SHOW);
        EXPECT_EQ(host.entries, (std::vector<CString>{"View", "-", "Delete", "Rename", "Move to another Collection"}));
        EXPECT_TRUE(host.checked.empty()) << "not ticked before the window opened";
        EXPECT_TRUE(kind.window(*item).IsPopped());

        // The same command now closes the window; the tick was recorded before that, so it is
        // still seen.
        Command(item, ID_SHOW);
        EXPECT_EQ(host.checked, (std::vector<CString>{"View"}));
        EXPECT_FALSE(kind.window(*item).IsPopped());

        // No command runs; the popup is brought up merely to read its tick after the close.
        Command(item, 0); // dismissed
        EXPECT_TRUE(host.checked.empty());

        // Double clicks go straight to the tree, outside Choose, so the waiting messages are
        // pumped here.
        tree->DoubleClickByOperator(node);
        platform::EventLoop::Get().PumpWaiting();
        EXPECT_TRUE(kind.window(*item).IsPopped()) << "a double click opens it";
        tree->DoubleClickByOperator(node);
        platform::EventLoop::Get().PumpWaiting();
        EXPECT_TRUE(kind.window(*item).IsPopped()) << "a second double click keeps the one window";
        // A double click does not close the window, so it is closed by hand before the next kind
        // starts and the view goes.
        kind.window(*item).CloseDialog();
    }
    frame.SetActiveView(nullptr);
    document.RemoveView(&view);
}

TEST_F(ReportFolderNodes, RenameAsksForTheNameAndRelabelsTheNode)
{
    for (const ReportKind& kind : kReportKinds) {
        SCOPED_TRACE(kind.folder);
        DatabaseItem* item = kind.add(*collection, "Old");
        // A second item shows that the renamed one keeps its place in front and that its neighbour
        // keeps its name.
        kind.add(*collection, "Next");
        document.UpdateTree();

        Command(item, ID_RENAME, [&] {
            host.AnswerModal<DAskUser>([](DAskUser& box) {
                // The wording is the same for both kinds: the prompt says VXReport for dynamic
                // reports as well, unlike the delete question.
                EXPECT_EQ(box.m_strPrompt, "VXReport name:");
                EXPECT_EQ(box.m_strText, "Old");
                UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Renamed");
                UserActions::Click(box, IDOK);
            });
        });
        EXPECT_EQ(Listed(kind, *collection), (std::vector<CString>{"Renamed", "Next"}));
        EXPECT_EQ(Children(Folder(kind.folder)), (std::vector<CString>{"Renamed", "Next"}));

        Command(item, ID_RENAME, [&] {
            host.AnswerModal<DAskUser>([](DAskUser& box) {
                UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Dropped");
                UserActions::Click(box, IDCANCEL);
            });
        });
        EXPECT_EQ(Children(Folder(kind.folder)), (std::vector<CString>{"Renamed", "Next"}));
    }
}

TEST_F(ReportFolderNodes, DeleteAsksWithTheDescriptionAndRemovesTheItemItsWindowAndItsNode)
{
    for (const ReportKind& kind : kReportKinds) {
        SCOPED_TRACE(kind.folder);
        DatabaseItem* first = kind.add(*collection, "First");
        DatabaseItem* second = kind.add(*collection, "Second");
        document.UpdateTree();
        Command(first, ID_SHOW); // its window is open when it goes

        CString question;
        // For the first kind in collection A the second line reads "VXReport, 'A::First'?". The
        // cast hands the variadic Format a plain character pointer for %s.
        question.Format("Are you sure you want to DELETE\n%s, '%s::First'?", kind.kind,
                        static_cast<const char*>(collection->GetName()));
        Command(first, ID_DELETE, [&] { host.AnswerMessageBox(IDNO, question); });
        EXPECT_EQ(Listed(kind, *collection), (std::vector<CString>{"First", "Second"}));

        // first is gone after this and is not used again; second is the item the last deletion
        // works on.
        Command(first, ID_DELETE, [&] { host.AnswerMessageBox(IDYES, question); });
        EXPECT_EQ(Listed(kind, *collection), (std::vector<CString>{"Second"}));
        EXPECT_EQ(Children(Folder(kind.folder)), (std::vector<CString>{"Second"}));

        // The one left took the first place: it is deleted from there.
        Command(second, ID_DELETE, [&] { host.AnswerMessageBox(IDYES, "::Second'?"); });
        EXPECT_EQ(kind.count(*collection), 0UL);
        EXPECT_TRUE(Children(Folder(kind.folder)).empty());
    }
}

TEST_F(ReportFolderNodes, DeleteAllOfTheFolderTakesTheNodesAndOpenWindowsWithTheItems)
{
    for (const ReportKind& kind : kReportKinds) {
        SCOPED_TRACE(kind.folder);
        DatabaseItem* open = kind.add(*collection, "Open");
        kind.add(*collection, "Closed");
        document.UpdateTree();
        Command(open, ID_SHOW);
        ASSERT_TRUE(kind.window(*open).IsPopped());

        // One item has an open window and the other has none, so the command meets both. The
        // question counts 2 items and says VXReports for either kind.
        Choose(Folder(kind.folder), ID_DELETE, [&] { host.AnswerMessageBox(IDYES, "Remove 2 VXReports?"); });
        EXPECT_EQ(kind.count(*collection), 0UL);
        EXPECT_TRUE(Children(Folder(kind.folder)).empty());
        // Handles what the closed window may have left in the queue before the next kind starts.
        platform::EventLoop::Get().PumpWaiting();
    }
}

TEST_F(ReportFolderNodes, MoveToAnotherCollectionCarriesTheNodeOrRefusesTheOwnCollection)
{
    Collection* other = AddCollection("B");
    document.UpdateTree();
    for (const ReportKind& kind : kReportKinds) {
        SCOPED_TRACE(kind.folder);
        DatabaseItem* moved = kind.add(*collection, "Moved");
        kind.add(*collection, "Stays");
        document.UpdateTree();

        Command(moved, ID_MOVE_TO_COLLECTION, [&] { PickCollectionNamed("B"); });
        // Read without an UpdateTree in between: the move itself takes the node out of one folder
        // and puts it in the other.
        EXPECT_EQ(Listed(kind, *collection), (std::vector<CString>{"Stays"}));
        EXPECT_EQ(Listed(kind, *other), (std::vector<CString>{"Moved"}));
        EXPECT_EQ(Children(Folder(kind.folder)), (std::vector<CString>{"Stays"}));
        EXPECT_EQ(Children(Child(other->GetTreeItem(), kind.folder)), (std::vector<CString>{"Moved"}));
        // The item is the same object after the move, and its node in B leads back to it.
        EXPECT_EQ(tree->GetItemData(moved->GetTreeItem()), DWORD_PTR(moved));

        CString refusal;
        refusal.Format("Unable to relocate %s.", kind.kind);
        // The item is in B by now, so choosing B again names its own collection. The chooser is
        // answered first, then the refusal, and list and nodes stay as they were.
        Command(moved, ID_MOVE_TO_COLLECTION, [&] {
            PickCollectionNamed("B");
            host.AnswerMessageBox(IDOK, refusal);
        });
        EXPECT_EQ(Listed(kind, *other), (std::vector<CString>{"Moved"}));
        EXPECT_EQ(Children(Child(other->GetTreeItem(), kind.folder)), (std::vector<CString>{"Moved"}));
    }
}

TEST_F(ReportFolderNodes, GeneratingATemplateIntoANewReportDocumentShowsItsNode)
{
    // A template with a single instruction, directed at a report document called "Generated" in
    // collection A. The test has added no report document, so the run has to create it.
    auto* sheet = new VXReport;
    sheet->SetName("Sheet");
    auto* title = new CStringArray;
    title->Add("Title");
    sheet->GetInstructions().Add(title);
    sheet->GetOutput().m_nKind = ReportOutput::ReportDocument;
    sheet->GetOutput().m_strCollection = collection->GetName();
    sheet->GetOutput().m_strItem = "Generated";
    collection->GetReportTemplates().Add(sheet);
    document.UpdateTree();

    Command(sheet, ID_SHOW, [&] { // "Generate": the shown report hints at its editable title
        host.AnswerModal<DWarnOnce>([](DWarnOnce& notice) { UserActions::Click(notice, IDOK); });
    });
    // An assertion, because GetAt(0) below relies on the one entry. Nothing calls UpdateTree after
    // the command, so the node comes from generating.
    ASSERT_EQ(Listed(kReportKinds[0], *collection), (std::vector<CString>{"Generated"}));
    EXPECT_EQ(Children(Folder("VX Reports")), (std::vector<CString>{"Generated"}));
    VXReportDoc* generated = collection->GetReports().GetAt(0);
    EXPECT_EQ(tree->GetItemData(generated->GetTreeItem()), DWORD_PTR(generated));
    // Generating showed the report in a window; it is closed before the fixture's document goes.
    generated->CloseWindow();
}

} // namespace
