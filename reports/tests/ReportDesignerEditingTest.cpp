// The report designer window on a designed report: typing on empty paper, drops of job items from
// the job tree, dragging, the item popups and pastes through the scripted host, the layout read
// back with the job, the PDF export, and the drag-and-drop manager's formats and text lines.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionDynamicReports.h"
#include "document/database/items/CollectionPictures.h"
#include "objects/BSCurve.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "objects/PictureItem.h"
#include "objects/PictureRef.h"
#include "olmarek/CDibSection.h"
#include "platform/gdi/CDC.h"
#include "platform/loop/EventLoop.h"
#include "platform/print/CPageSetupDialog.h"
#include "platform/print/CPrintDialog.h"
#include "reports/outputs/pdf/PDFExporter.h"
#include "testsupport/platform/PrintedWords.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinSystem.h"
#include "reports/ReportDragDropMgr.h"
#include "reports/ReportOptions.h"
#include "reports/VXDynamicReport.h"
#include "reports/outputs/designer/CReportDesignerDocument.h"
#include "reports/outputs/designer/DReportDesigner.h"
#include "reports/outputs/designer/ReportDatabaseItem.h"
#include "reports/outputs/designer/ReportTextItem.h"
#include "reports/tests/RefusingApp.h"
#include "res/resource.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/dialogs/DTextLabel.h"
#include "view/output/ImageFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <fstream>
#include <sstream>

namespace report_designer_editing_test
{

using platform::UserActions;

std::vector<BYTE> ReferenceRecord(CollectionRef* reference)
{
    BKWObHolder<CollectionRef> holder;
    holder.Set(reference);
    return StoreRecord([&](CArchive& ar) { holder.Serialize(ar); });
}

platform::DataOffer Offer(const char* format, std::vector<BYTE> data)
{
    platform::DataOffer offer;
    offer.Add(format, std::move(data));
    return offer;
}

platform::DataOffer TextOffer(const std::string& text)
{
    return Offer("CF_TEXT", std::vector<BYTE>(text.begin(), text.end()));
}

// The scripted host, keeping the file choosers' requests to read what they offered.
class DesignerUi : public platform::testing::ScriptedUi
{
public:
    bool ChooseFile(platform::FileDialogRequest& request) override
    {
        files.push_back(request);
        return ScriptedUi::ChooseFile(request);
    }
    std::vector<platform::FileDialogRequest> files;
};

class ReportDesignerEditing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document.OnNewDocument();
        SetCurrentDoc(&document);
        Collection& collection = *document.GetDatabase().GetAt(0);
        auto* group = new Container;
        group->SetName("Holes");
        group->AddTarget(Vector(1, 2, 3), "P1", 0);
        group->AddTarget(Vector(4, 5, 6), "P2", 0);
        collection.GetBlobs().Add(group);
        auto* ball = new Ball;
        ball->SetName("Sphere 1");
        collection.GetBlobs().Add(ball);
        groupRef = ball->GetRef();
        report = new VXDynamicReport;
        report->SetName("Layout");
        collection.GetDynamicReports().Add(report);
        ASSERT_TRUE(report->OpenDesigner());
        window = dynamic_cast<DReportDesigner*>(report->GetWindowTracker().GetDlg());
        ASSERT_NE(window, nullptr);
        window->MoveWindow(0, 0, 900, 700);
    }
    void TearDown() override
    {
        report->CloseDesigner();
        SetCurrentDoc(nullptr);
    }

    CReportDesignerView& View() { return window->GetView(); }
    CReportDesignerDocument& Layout() { return report->GetDesignerDocument(); }
    void Mouse(UINT message, UINT keys, int x, int y) { View().SendMessage(message, keys, MAKELPARAM(WORD(x), WORD(y))); }
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            View().SendMessage(WM_CHAR, WPARAM(BYTE(*c)), 1);
    }
    ReportTextItem& TextAt(unsigned long i) { return dynamic_cast<ReportTextItem&>(Layout().m_items[i]); }

    CTDoc document;
    DesignerUi ui;
    BlobRef groupRef;
    VXDynamicReport* report = nullptr;
    DReportDesigner* window = nullptr;
};

TEST_F(ReportDesignerEditing, TypingOnEmptyPaperMakesATextItemThatTheJobFileKeeps)
{
    CString title;
    window->GetWindowText(title);
    EXPECT_EQ(title, document.GetDatabase().GetAt(0)->GetName() + "::Layout");
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 40, 60);
    Mouse(WM_LBUTTONUP, 0, 40, 60);
    Type("Hole report");
    View().SendMessage(WM_CHAR, 13, 1);
    Type("ab");
    View().SendMessage(WM_CHAR, 8, 1);
    ASSERT_EQ(Layout().m_items.GetSize(), 1u);
    EXPECT_TRUE(Layout().IsModified());
    ReportTextItem& text = TextAt(0);
    EXPECT_EQ(text.GetAnchor(), View().ToLogical(CPoint(40, 60)));
    ASSERT_EQ(text.GetLines().GetSize(), 2);
    EXPECT_EQ(text.GetLines()[0], CString("Hole report"));
    EXPECT_EQ(text.GetLines()[1], CString("a"));
    EXPECT_LT(text.GetExtent().bottom, text.GetExtent().top);

    // A second click ends the typing: the new empty item takes the next characters.
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 400, 400);
    Type("x");
    ASSERT_EQ(Layout().m_items.GetSize(), 2u);
    EXPECT_EQ(TextAt(0).GetLines()[1], CString("a"));
    EXPECT_EQ(TextAt(1).GetLines()[0], CString("x"));

    Layout().m_bHorizontalLines = 1;
    RecordBytes job = StoreRecord([&](CArchive& ar) { document.GetDatabase().Serialize(ar); });
    CollectionArray loaded;
    Load(job, loaded);
    CollectionDynamicReports& reports = loaded.GetAt(0)->GetDynamicReports();
    ASSERT_EQ(reports.GetSize(), 1u);
    CReportDesignerDocument& read = reports.GetAt(VXDynamicReportIndex(0))->GetDesignerDocument();
    ASSERT_EQ(read.m_items.GetSize(), 2u);
    EXPECT_EQ(dynamic_cast<ReportTextItem&>(read.m_items[0]).GetLines()[0], CString("Hole report"));
    EXPECT_EQ(read.m_items[1].GetAnchor(), View().ToLogical(CPoint(400, 400)));
    EXPECT_EQ(read.m_bHorizontalLines, 1);
}

// A window narrower than the 800-unit canvas scrolls sideways by steps of 200 and 25, up to the canvas
// edge; the bar down the side takes its strip of the window.
TEST_F(ReportDesignerEditing, TheCanvasScrollsSidewaysWithinItsWidth)
{
    window->MoveWindow(0, 0, 500, 400);
    CRect client;
    View().GetClientRect(&client);
    ASSERT_LT(client.Width(), 800);
    const int page = client.Width() - GetSystemMetrics(SM_CXVSCROLL);
    auto scroll = [this](UINT message, UINT code, int pos = 0) {
        View().SendMessage(message, MAKEWPARAM(WORD(code), WORD(pos)), 0);
        return View().ToLogical(CPoint(0, 0));
    };
    EXPECT_EQ(scroll(WM_HSCROLL, SB_PAGERIGHT).x, 200);
    EXPECT_EQ(scroll(WM_HSCROLL, SB_LINELEFT).x, 175);
    EXPECT_EQ(scroll(WM_HSCROLL, SB_THUMBPOSITION, 5000).x, 800 - page) << "the canvas edge";
    EXPECT_EQ(scroll(WM_HSCROLL, SB_LINERIGHT).x, 800 - page);
    const CPoint down = scroll(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(down, CPoint(800 - page, -200)) << "down keeps the sideways position";
    EXPECT_EQ(scroll(WM_HSCROLL, SB_PAGELEFT).x, 800 - page - 200);
    EXPECT_EQ(scroll(WM_HSCROLL, SB_THUMBPOSITION, 0).x, 0);

    // The scroll sizes the bars show: the canvas in low-English units, lines of 25.
    EXPECT_EQ(View().GetMapMode(), MM_LOENGLISH);
    EXPECT_EQ(View().GetTotalSize(), CSize(800, 32000));
    const ScrollBarState across = View().GetScrollBarState(SB_HORZ);
    EXPECT_TRUE(across.shown);
    EXPECT_EQ(across.total, 800);
    EXPECT_EQ(across.page, page);
    EXPECT_EQ(across.line, 25);
    const ScrollBarState vertical = View().GetScrollBarState(SB_VERT);
    EXPECT_TRUE(vertical.shown);
    EXPECT_EQ(vertical.total, 32000);
    EXPECT_EQ(vertical.page, client.Height() - GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(vertical.position, 200);
    // A window as wide as the canvas and its bar needs no bar across.
    window->MoveWindow(0, 0, 800 + GetSystemMetrics(SM_CXVSCROLL) + (500 - int(client.Width())), 400);
    EXPECT_FALSE(View().GetScrollBarState(SB_HORZ).shown);
    EXPECT_EQ(View().ToLogical(CPoint(0, 0)).x, 0);
}

TEST_F(ReportDesignerEditing, ADroppedObjectBecomesATableDrawnAtItsAnchorAndMovesWhenDragged)
{
    EXPECT_EQ(View().OnDragEnter(Offer("DatabaseItemRef", ReferenceRecord(new BlobRef(groupRef))), 0, CPoint()),
              DWORD(DROPEFFECT_MOVE));
    EXPECT_EQ(View().OnDragOver(MK_CONTROL, CPoint()), DWORD(DROPEFFECT_COPY));
    ASSERT_TRUE(View().OnDrop(Offer("DatabaseItemRef", ReferenceRecord(new BlobRef(groupRef))), DROPEFFECT_MOVE,
                              CPoint(100, 50)));
    ASSERT_EQ(Layout().m_items.GetSize(), 1u);
    auto& table = dynamic_cast<ReportDatabaseItem&>(Layout().m_items[0]);
    const BlobRef* dropped = dynamic_cast<BlobRef*>(table.GetReference());
    ASSERT_NE(dropped, nullptr);
    EXPECT_TRUE(*dropped == groupRef);
    EXPECT_TRUE(Layout().IsModified());
    // Painted: the table's box starts at the anchor and reaches down.
    const CPoint anchor = View().ToLogical(CPoint(100, 50));
    EXPECT_EQ(table.GetAnchor(), anchor);
    EXPECT_EQ(table.GetExtent().left, anchor.x);
    EXPECT_EQ(table.GetExtent().top, anchor.y);
    EXPECT_LT(table.GetExtent().bottom, anchor.y - 20);
    ASSERT_EQ(table.GetPieceRects().GetSize(), 1);

    // Dragging moves it by the mouse's way in designer units; with Ctrl a table stays.
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 105, 55);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, 200, 200);
    EXPECT_EQ(table.GetAnchor(), anchor);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, 215, 235);
    EXPECT_EQ(table.GetAnchor(), anchor + CPoint(15, -35));
    Mouse(WM_LBUTTONUP, 0, 215, 235);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, 300, 300);
    EXPECT_EQ(table.GetAnchor(), anchor + CPoint(15, -35));
    EXPECT_EQ(Layout().m_items.GetSize(), 1u) << "pressing an item adds no text item";
}

TEST_F(ReportDesignerEditing, AnObjectWithoutAReportTableIsDrawnAsItsTitleAlone)
{
    auto* curve = new BSCurve;
    curve->SetName("Spline 1");
    document.GetDatabase().GetAt(0)->GetBlobs().Add(curve);
    ASSERT_TRUE(View().OnDrop(Offer("DatabaseItemRef", ReferenceRecord(new BlobRef(curve->GetRef()))), DROPEFFECT_MOVE,
                              CPoint(100, 50)));
    ASSERT_EQ(Layout().m_items.GetSize(), 1u);
    const ReportLayoutItem& table = Layout().m_items[0];
    const CPoint anchor = View().ToLogical(CPoint(100, 50));
    EXPECT_EQ(table.GetExtent().left, anchor.x);
    EXPECT_EQ(table.GetExtent().top, anchor.y);
    EXPECT_LT(table.GetExtent().bottom, anchor.y) << "measured: the title's line";
    EXPECT_GT(table.GetExtent().right, anchor.x);
    EXPECT_EQ(table.GetPieceRects().GetSize(), 1) << "and drawn";
}

TEST_F(ReportDesignerEditing, ATableAcrossAPageBreakIsDrawnInTwoPiecesClearOfTheBands)
{
    ASSERT_TRUE(View().OnDrop(Offer("DatabaseItemRef", ReferenceRecord(new BlobRef(groupRef))), DROPEFFECT_MOVE,
                              CPoint(100, 50)));
    auto& table = dynamic_cast<ReportDatabaseItem&>(Layout().m_items[0]);
    const LONG height = table.GetExtent().top - table.GetExtent().bottom;
    ASSERT_GT(height, 40);
    const LONG page = Layout().m_nPageHeight;
    // Its bottom just past the first page's end: scrolled there, it is split at the break.
    table.SetAnchor(CPoint(100, -page + height - 1));
    View().SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(page - 300)), 0);
    const CArray<CRect>& pieces = table.GetPieceRects();
    ASSERT_EQ(pieces.GetSize(), 2);
    EXPECT_EQ(pieces[0].top, -page + height - 1);
    EXPECT_GT(pieces[0].bottom, -page);
    // The second piece starts below the next page's header band.
    CRect margins;
    View().GetMargins(margins);
    EXPECT_LT(pieces[1].top, -page - margins.top);
    EXPECT_LE(pieces[1].top, -page - 1);
    EXPECT_EQ(pieces[0].left, 100);
    EXPECT_EQ(pieces[1].right, table.GetExtent().right);
    // A click on the second piece presses the table, not empty paper.
    const CPoint inside = View().ToDevice(CPoint(110, pieces[1].top - 5));
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, inside.x, inside.y);
    Mouse(WM_LBUTTONUP, 0, inside.x, inside.y);
    EXPECT_EQ(Layout().m_items.GetSize(), 1u);
}

TEST_F(ReportDesignerEditing, ADroppedPictureIsDrawnInsideThePrintableWidthKeepingItsProportions)
{
    const struct {
        int width, height;
        CSize drawn;
    } cases[] = {
        {200, 100, CSize(200, 100)},
        {2000, 500, CSize(840, 210)}, // at most the page width less 10
        {100, 1600, CSize(50, 800)},  // at most 800 high
    };
    Collection& collection = *document.GetDatabase().GetAt(0);
    for (const auto& c : cases) {
        CDibSection image;
        ASSERT_TRUE(image.Create(c.width, c.height));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                image.SetPixel(x, y, RGB(255, 0, 0));
        auto* picture = new PictureItem;
        picture->SetImage(image);
        collection.GetPictures().Add(picture);
        const PictureRef reference(collection.GetRef(),
                                   PictureIndex(ArrayIndex(int(collection.GetPictures().GetSize()) - 1)));
        Layout().m_items.DeleteAll();
        ASSERT_TRUE(View().OnDrop(Offer("DatabaseItemRef", ReferenceRecord(new PictureRef(reference))),
                                  DROPEFFECT_COPY, CPoint(5, 5)));
        const CRect& extent = Layout().m_items[0].GetExtent();
        EXPECT_EQ(extent.Width(), c.drawn.cx) << c.width << "x" << c.height;
        EXPECT_EQ(extent.top - extent.bottom, c.drawn.cy) << c.width << "x" << c.height;
        ASSERT_NE(View().GetPicture(), nullptr);
        EXPECT_EQ(View().GetPicture()->GetPixel(5 + c.drawn.cx / 2, 5 + c.drawn.cy / 4), RGB(255, 0, 0));
    }
}

TEST_F(ReportDesignerEditing, DropsOfTextOrOfADamagedReferenceAddNothing)
{
    EXPECT_FALSE(View().OnDrop(TextOffer("words"), DROPEFFECT_COPY, CPoint(10, 10)));
    EXPECT_EQ(View().OnDragEnter(Offer("Other", {1, 2}), 0, CPoint()), DWORD(DROPEFFECT_NONE));

    std::vector<BYTE> damaged = ReferenceRecord(new BlobRef(groupRef));
    damaged.resize(damaged.size() / 2);
    ui.AnswerMessageBox(IDOK, "Drop failed");
    EXPECT_FALSE(View().OnDrop(Offer("DatabaseItemRef", damaged), DROPEFFECT_MOVE, CPoint(10, 10)));
    EXPECT_EQ(Layout().m_items.GetSize(), 0u);
}

TEST_F(ReportDesignerEditing, ItemPopupsRemoveItemsAndEmptyPaperPastesClipboardText)
{
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 40, 60);
    Type("note");
    ASSERT_EQ(Layout().m_items.GetSize(), 1u);

    // Removing the text being typed ends the typing: later characters go nowhere.
    ui.AnswerMenu(ID_DESIGNER_REMOVE);
    Mouse(WM_RBUTTONDOWN, 0, 42, 63);
    EXPECT_EQ(Layout().m_items.GetSize(), 0u);
    Type("lost");
    EXPECT_EQ(Layout().m_items.GetSize(), 0u);
    EXPECT_EQ(View().GetTypingItem(), nullptr);

    // With an empty clipboard a right click on empty paper shows no popup.
    platform::UiHost::Get().SetClipboardText("");
    Mouse(WM_RBUTTONDOWN, 0, 300, 300);

    platform::UiHost::Get().SetClipboardText("ab\r\ncd\r\n");
    ui.AnswerMenu(ID_DESIGNER_PASTE);
    Mouse(WM_RBUTTONDOWN, 0, 300, 300);
    ASSERT_EQ(Layout().m_items.GetSize(), 1u);
    ReportTextItem& pasted = TextAt(0);
    ASSERT_EQ(pasted.GetLines().GetSize(), 3);
    EXPECT_EQ(pasted.GetLines()[0], CString("ab"));
    EXPECT_EQ(pasted.GetLines()[1], CString("cd"));
    EXPECT_TRUE(pasted.GetLines()[2].IsEmpty());
    EXPECT_EQ(pasted.GetAnchor(), View().ToLogical(CPoint(300, 300)));
    EXPECT_LT(pasted.GetExtent().bottom, pasted.GetExtent().top);
}

// "Properties" edits a text item's lines; its extent is measured again, so the whole new text is hit.
TEST_F(ReportDesignerEditing, ATextItemEditedThroughPropertiesTakesTheExtentOfItsNewText)
{
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 40, 60);
    Type("ab");
    const CRect before = TextAt(0).GetExtent();
    ui.AnswerMenu(ID_DESIGNER_PROPERTIES);
    ui.AnswerModal<DTextLabel>([](DTextLabel& dialog) {
        UserActions::Type(dialog, IDC_CALLOUT_TEXT_LINES, "a much longer line of text\r\nand a second one");
        UserActions::Click(dialog, IDOK);
    });
    Mouse(WM_RBUTTONDOWN, 0, 42, 63);
    ReportTextItem& text = TextAt(0);
    ASSERT_EQ(text.GetLines().GetSize(), 2);
    const CRect after = text.GetExtent();
    EXPECT_EQ(after.TopLeft(), before.TopLeft());
    EXPECT_GT(after.Width(), 4 * before.Width());
    EXPECT_LT(after.bottom, before.bottom) << "two lines reach further down the page";
}

TEST_F(ReportDesignerEditing, PdfExportWritesOnePagePerPageTheItemsReach)
{
    ScratchFolder folder;
    auto* far = new ReportTextItem;
    far->SetAnchor(CPoint(50, -2500));
    CStringArray lines;
    lines.Add("page three");
    far->SetLines(lines);
    Layout().m_items.Add(far);
    View().OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(View().GetPageCount(), 3);

    const auto path = folder / "layout.pdf";
    CString error;
    ASSERT_TRUE(PDFExporter(true).ExportView(path.c_str(), View(), &error)) << error.GetString();
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string pdf = bytes.str();
    ASSERT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    EXPECT_EQ(pages, 3);
}

// The sheet of each page of a PDF file, in points, as its page objects give it.
std::vector<std::pair<double, double>> MediaBoxes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string pdf = bytes.str();
    std::vector<std::pair<double, double>> boxes;
    for (size_t at = pdf.find("/MediaBox"); at != std::string::npos; at = pdf.find("/MediaBox", at + 1)) {
        std::istringstream box(pdf.substr(pdf.find('[', at) + 1, 80));
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        box >> x0 >> y0 >> x1 >> y1;
        boxes.emplace_back(x1 - x0, y1 - y0);
    }
    return boxes;
}

// The text pdftotext reads from the file; empty without the tool.
std::string PdfText(const std::string& path)
{
    std::string text;
    if (FILE* pipe = popen(("pdftotext -layout '" + path + "' - 2>/dev/null").c_str(), "r")) {
        char buffer[512];
        while (size_t got = fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, got);
        pclose(pipe);
    }
    return text;
}

// Page setup on the designer: A4 turned to landscape with margins of 0.5, 0.25, 1 and 0.75 inch.
void AnswerA4Landscape(platform::testing::ScriptedUi& ui)
{
    ui.AnswerModal<CPageSetupDialog>([](CPageSetupDialog& dialog) {
        int a4 = -1;
        for (size_t i = 0; i < PaperKinds().size(); ++i)
            if (PaperKinds()[i].code == DMPAPER_A4)
                a4 = int(i);
        platform::UserActions::Select(dialog, CPageSetupDialog::IDC_PAPER, a4);
        platform::UserActions::Click(dialog, CPageSetupDialog::IDC_LANDSCAPE);
        platform::UserActions::Type(dialog, CPageSetupDialog::IDC_MARGIN_LEFT, "0.5");
        platform::UserActions::Type(dialog, CPageSetupDialog::IDC_MARGIN_TOP, "0.25");
        platform::UserActions::Type(dialog, CPageSetupDialog::IDC_MARGIN_RIGHT, "1");
        platform::UserActions::Type(dialog, CPageSetupDialog::IDC_MARGIN_BOTTOM, "0.75");
        platform::UserActions::Click(dialog, IDOK);
    });
}

TEST_F(ReportDesignerEditing, PageSetupChoosesThePaperAndMarginsOfThePagesAndOfThePdfFile)
{
    const CPrinterMode saved = ApplicationPrinterMode();
    struct Restore {
        CPrinterMode mode;
        ~Restore() { ApplicationPrinterMode() = mode; }
    } restore{saved};
    ASSERT_EQ(ApplicationPrinterMode(), CPrinterMode{}) << "the printer starts on Letter, portrait";
    EXPECT_EQ(Layout().m_nPageWidth, 850);
    EXPECT_EQ(Layout().m_nPageHeight, 1100);
    EXPECT_EQ(Layout().m_margins, CRect(0, 0, 0, 0));

    // Cancel changes nothing.
    ui.AnswerModal<CPageSetupDialog>([](CPageSetupDialog& dialog) {
        platform::UserActions::Click(dialog, CPageSetupDialog::IDC_LANDSCAPE);
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    View().PageSetup();
    EXPECT_EQ(ApplicationPrinterMode(), CPrinterMode{});
    EXPECT_EQ(Layout().m_nPageWidth, 850);

    // Margins that leave no page are refused and the dialog stays open.
    ui.AnswerModal<CPageSetupDialog>([](CPageSetupDialog& dialog) {
        platform::UserActions::Type(dialog, CPageSetupDialog::IDC_MARGIN_LEFT, "4.5");
        platform::UserActions::Type(dialog, CPageSetupDialog::IDC_MARGIN_RIGHT, "4");
        platform::UserActions::Click(dialog, IDOK);
        EXPECT_TRUE(dialog.GetSafeHwnd() && IsWindow(dialog.m_hWnd));
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    ui.AnswerMessageBox(IDOK, "margins overlap");
    View().PageSetup();
    EXPECT_EQ(Layout().m_margins, CRect(0, 0, 0, 0));

    AnswerA4Landscape(ui);
    View().PageSetup();
    // A4 is 297 x 210 mm; the page is its printable area in 0.01 inch, rounded.
    EXPECT_EQ(Layout().m_nPageWidth, WORD(std::lround(297 / 25.4 * 100)));
    EXPECT_EQ(Layout().m_nPageHeight, WORD(std::lround(210 / 25.4 * 100)));
    EXPECT_EQ(Layout().m_margins, CRect(500, 250, 1000, 750)) << "thousandths of an inch";
    CRect margins;
    View().GetMargins(margins);
    EXPECT_EQ(margins, CRect(50, 25, 100, 75));
    EXPECT_EQ(ApplicationPrinterMode().paperSize, DMPAPER_A4);
    EXPECT_EQ(ApplicationPrinterMode().orientation, DMORIENT_LANDSCAPE);

    // Items below the first landscape page make a second one; both are A4 landscape sheets. A text
    // 10 inches across the first page is on its page, where a Letter sheet would have cut it off.
    auto* text = new ReportTextItem;
    text->SetAnchor(CPoint(50, -900));
    Layout().m_items.Add(text);
    auto* across = new ReportTextItem;
    across->SetAnchor(CPoint(1000, -100));
    CStringArray lines;
    lines.Add("Across");
    across->SetLines(lines);
    Layout().m_items.Add(across);
    View().OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(View().GetPageCount(), 2);
    ScratchFolder folder;
    const auto path = folder / "a4.pdf";
    CString error;
    ASSERT_TRUE(PDFExporter(true).ExportView(path.c_str(), View(), &error)) << error.GetString();
    const auto boxes = MediaBoxes(path);
    ASSERT_FALSE(boxes.empty());
    for (const auto& [width, height] : boxes) {
        EXPECT_NEAR(width, 297 / 25.4 * 72, 1.0);
        EXPECT_NEAR(height, 210 / 25.4 * 72, 1.0);
    }
    const std::vector<PrintedWord> words = PrintedWordsOf(path);
    const PrintedWord* word = FindPrintedWord(words, "Across");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->page, 1);
    EXPECT_GT(word->xMin, 8.5 * 72) << "beyond a Letter sheet's edge";
    EXPECT_LT(word->xMax, 297 / 25.4 * 72) << "within the A4 sheet";
    // Read back by the PDF tools: two pages, each with its footer.
    const std::string readBack = PdfText(path);
    if (!readBack.empty()) { // with the tools installed
        EXPECT_NE(readBack.find("Page 1 / 2"), std::string::npos) << readBack;
        EXPECT_NE(readBack.find("Page 2 / 2"), std::string::npos) << readBack;
    }

    // A new designer takes the printer's paper and the page setup's default margins again.
    report->CloseDesigner();
    ASSERT_TRUE(report->OpenDesigner());
    window = dynamic_cast<DReportDesigner*>(report->GetWindowTracker().GetDlg());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Layout().m_nPageWidth, WORD(std::lround(297 / 25.4 * 100)));
    EXPECT_EQ(Layout().m_margins, CRect(0, 0, 0, 0));
}

TEST_F(ReportDesignerEditing, TheCaretStandsAtTheTypingPointUntilTypingEnds)
{
    auto dark = [&](int x, int y) { return View().GetPicture()->GetPixel(x, y) == RGB(0, 0, 0); };
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 40, 60);
    Mouse(WM_LBUTTONUP, 0, 40, 60);
    ASSERT_NE(View().GetPicture(), nullptr);
    EXPECT_TRUE(dark(40, 63)) << "an empty new text item shows only its caret";
    EXPECT_FALSE(dark(41, 63));

    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 400, 300);
    EXPECT_FALSE(dark(40, 63)) << "the next press hides the first item's caret";
    EXPECT_TRUE(dark(400, 303));
    Type("x");
    const CPoint caret = View().ToDevice(TextAt(1).GetCaret());
    EXPECT_GT(caret.x, 400);
    EXPECT_TRUE(dark(caret.x, caret.y + 3)) << "the caret follows the typed character";

    View().SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(View().GetTypingItem(), nullptr);
    EXPECT_FALSE(dark(caret.x, caret.y + 3)) << "losing the focus ends the typing and hides the caret";
}

TEST_F(ReportDesignerEditing, TheCursorShowsWhatAPressWouldDoAndOnlyTheBottomRightSquareResizesAPicture)
{
    CDibSection image;
    ASSERT_TRUE(image.Create(200, 100));
    auto* picture = new PictureItem;
    picture->SetImage(image);
    Collection& collection = *document.GetDatabase().GetAt(0);
    collection.GetPictures().Add(picture);
    const PictureRef reference(collection.GetRef(),
                               PictureIndex(ArrayIndex(int(collection.GetPictures().GetSize()) - 1)));
    ASSERT_TRUE(View().OnDrop(Offer("DatabaseItemRef", ReferenceRecord(new PictureRef(reference))), DROPEFFECT_COPY,
                              CPoint(20, 20)));
    ASSERT_TRUE(View().OnDrop(Offer("DatabaseItemRef", ReferenceRecord(new BlobRef(groupRef))), DROPEFFECT_MOVE,
                              CPoint(500, 20)));
    ReportLayoutItem& shown = Layout().m_items[0];
    const CRect e = shown.GetExtent();
    ASSERT_EQ(e.Width(), 200);
    ASSERT_EQ(e.top - e.bottom, 100);
    using Cursor = CReportDesignerView::Cursor;
    const CPoint table = View().ToDevice(Layout().m_items[1].GetAnchor() + CPoint(5, -5));
    const struct {
        CPoint logical;
        Cursor cursor;
        int handle;
    } hovers[] = {
        {CPoint(e.right - 5, e.bottom + 5), Cursor::SizeNWSE, 2},
        {CPoint(e.left + 5, e.top - 5), Cursor::Move, 8},
        {CPoint(e.right - 5, e.top - 5), Cursor::Move, 4},
        {CPoint(e.left + 50, e.top - 50), Cursor::Move, 0},
        {CPoint(e.right + 50, e.bottom - 50), Cursor::Arrow, 0},
    };
    for (const auto& h : hovers) {
        const CPoint device = View().ToDevice(h.logical);
        Mouse(WM_MOUSEMOVE, 0, device.x, device.y);
        EXPECT_EQ(View().GetCursor(), h.cursor) << h.logical.x << "," << h.logical.y;
        EXPECT_EQ(platform::QueryPointer(View()), h.cursor)
            << "the cursor query over the client area shows it: " << h.logical.x << "," << h.logical.y;
        EXPECT_EQ(View().GetHandleCode(), h.handle) << h.logical.x << "," << h.logical.y;
    }
    Mouse(WM_MOUSEMOVE, 0, table.x, table.y);
    EXPECT_EQ(View().GetCursor(), Cursor::Move) << "over a table";

    // From the top-left square the picture holds still.
    CPoint from = View().ToDevice(CPoint(e.left + 5, e.top - 5));
    Mouse(WM_MOUSEMOVE, 0, from.x, from.y);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, from.x, from.y);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, from.x + 60, from.y + 60);
    RECT free{};
    EXPECT_FALSE(platform::GetPointerClip(free)) << "a picture that holds still leaves the pointer free";
    Mouse(WM_LBUTTONUP, 0, from.x + 60, from.y + 60);
    EXPECT_EQ(shown.GetExtent(), e);
    EXPECT_EQ(View().GetHandleCode(), 0) << "the button going up resets the corner code";

    // From the bottom-right square it grows, keeping its 2 : 1 shape.
    from = View().ToDevice(CPoint(e.right - 5, e.bottom + 5));
    Mouse(WM_MOUSEMOVE, 0, from.x, from.y);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, from.x, from.y);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, from.x + 105, from.y + 200);
    // While it is resized the pointer stays within its new extent, on the screen, and 15 pixels
    // around it.
    CPoint clipFrom = View().ToDevice(shown.GetExtent().TopLeft());
    CPoint clipTo = View().ToDevice(shown.GetExtent().BottomRight());
    View().ClientToScreen(&clipFrom);
    View().ClientToScreen(&clipTo);
    RECT clip{};
    ASSERT_TRUE(platform::GetPointerClip(clip));
    EXPECT_EQ(CRect(clip), CRect(clipFrom.x - 15, clipFrom.y - 15, clipTo.x + 15, clipTo.y + 15));
    Mouse(WM_LBUTTONUP, 0, from.x + 105, from.y + 200);
    EXPECT_FALSE(platform::GetPointerClip(clip)) << "the button going up frees the pointer";
    const CRect grown = shown.GetExtent();
    EXPECT_EQ(grown.left, e.left);
    EXPECT_EQ(grown.top, e.top);
    EXPECT_EQ(grown.Width(), 300);
    EXPECT_EQ(grown.top - grown.bottom, 150);
    EXPECT_EQ(shown.GetAnchor(), e.TopLeft()) << "resizing does not move the picture";
    EXPECT_EQ(Layout().m_items.GetSize(), 2u);
}

TEST_F(ReportDesignerEditing, PdfExportOffersTheReportsNameAndNeedsTheAlternativeEngine)
{
    ScratchFolder folder;
    const std::string opened = folder / "opened.txt";
    const std::string opener = folder / "xdg-open";
    ScratchFolder::Write(opener, "#!/bin/sh\nprintf '%s' \"$1\" >'" + opened + ".part'\nmv '" + opened + ".part' '" +
                                     opened + "'\n");
    ::chmod(opener.c_str(), 0755);
    const char* oldPath = std::getenv("PATH");
    const std::string kept = oldPath ? oldPath : "";
    ::setenv("PATH", (folder.path() + ":" + kept).c_str(), 1);

    const struct {
        const char* name;
        const char* offered;
    } cases[] = {{"Weekly", "Weekly.pdf"}, {"Weekly.old", "Weekly.old"}};
    for (const auto& c : cases) {
        report->SetName(c.name);
        ui.files.clear();
        ui.AnswerFile(std::vector<CString>{}); // cancelled
        UserActions::Click(*window, IDC_DESIGNER_PDF_EXPORT);
        ASSERT_EQ(ui.files.size(), 1u);
        EXPECT_EQ(ui.files[0].fileName, CString(c.offered));
        EXPECT_FALSE(ui.files[0].open);
        EXPECT_TRUE(ui.files[0].flags & OFN_OVERWRITEPROMPT);
        ASSERT_EQ(ui.files[0].filters.size(), 2u);
        EXPECT_EQ(ui.files[0].filters[0].second, CString("*.pdf"));
    }
    EXPECT_FALSE(std::filesystem::exists(opened)) << "a cancelled file dialog exports nothing";

    // Without the program's start-up the exporter has its default engine, which writes no designed
    // pages: the export says so and opens nothing.
    const std::string path = folder / "Weekly.pdf";
    ui.AnswerFile(CString(path.c_str()));
    ui.AnswerMessageBox(IDOK, "Unable to write the PDF file.");
    UserActions::Click(*window, IDC_DESIGNER_PDF_EXPORT);
    ::setenv("PATH", kept.c_str(), 1);
    EXPECT_EQ(ui.PendingAnswers(), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(opened));
}


// A report written to PDF needs the print right; printing the designer's pages does not.
TEST_F(ReportDesignerEditing, PdfExportNeedsThePrintJobsRightAndPrintDoesNot)
{
    RefusingApp app(SecurityRight::PrintJobs);
    ui.AnswerMessageBox(IDOK, "Access denied.");
    UserActions::Click(*window, IDC_DESIGNER_PDF_EXPORT);
    EXPECT_EQ(ui.PendingAnswers(), 0);
    EXPECT_TRUE(ui.files.empty()) << "no file is asked for after the refusal";

    bool asked = false;
    ui.AnswerModal<CPrintDialog>([&](CPrintDialog& dialog) {
        asked = true;
        UserActions::Click(dialog, IDCANCEL);
    });
    UserActions::Click(*window, IDC_DESIGNER_PRINT);
    EXPECT_TRUE(asked) << "the print dialog opens";
    EXPECT_EQ(ui.PendingAnswers(), 0);
}

TEST_F(ReportDesignerEditing, PrintWritesThePagesOfThePrintRange)
{
    ScratchFolder folder;
    auto* far = new ReportTextItem;
    far->SetAnchor(CPoint(50, -2500));
    Layout().m_items.Add(far);
    View().OnUpdate(nullptr, 0, nullptr);
    ASSERT_EQ(View().GetPageCount(), 3);
    ui.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) {
        EXPECT_EQ(dialog.m_nMaxPage, 3u) << "the print dialog's last page is the page count";
        UserActions::Click(dialog, CPrintDialog::IDC_PAGES);
        UserActions::Type(dialog, CPrintDialog::IDC_FROM_PAGE, "2");
        UserActions::Type(dialog, CPrintDialog::IDC_TO_PAGE, "2");
        UserActions::Click(dialog, IDOK);
    });
    const std::string path = folder / "printed.pdf";
    ui.AnswerFile(CString(path.c_str()));
    UserActions::Click(*window, IDC_DESIGNER_PRINT);
    EXPECT_EQ(MediaBoxes(path).size(), 1u) << "one page of the three";
    const std::string readBack = PdfText(path);
    if (!readBack.empty()) { // with the tools installed
        EXPECT_NE(readBack.find("Page 2 / 3"), std::string::npos) << readBack;
    }
}

TEST_F(ReportDesignerEditing, TheViewsPrintAndPreviewCommandsPrintOnThePrintersSheet)
{
    const CPrinterMode saved = ApplicationPrinterMode();
    struct Restore {
        CPrinterMode mode;
        ~Restore() { ApplicationPrinterMode() = mode; }
    } restore{saved};
    AnswerA4Landscape(ui);
    View().PageSetup();
    auto* far = new ReportTextItem;
    far->SetAnchor(CPoint(50, -2500));
    CStringArray lines;
    lines.Add("far text");
    far->SetLines(lines);
    Layout().m_items.Add(far);
    View().OnUpdate(nullptr, 0, nullptr);
    const int pages = View().GetPageCount();
    ASSERT_EQ(pages, 2500 / Layout().m_nPageHeight + 1);
    ScratchFolder folder;

    // Preview: every page, without the print dialog.
    const std::string preview = folder / "preview.pdf";
    ui.AnswerFile(CString(preview.c_str()));
    View().OnCmdMsg(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(ui.PendingAnswers(), 0);
    const auto boxes = MediaBoxes(preview);
    EXPECT_EQ(boxes.size(), size_t(pages));
    for (const auto& [width, height] : boxes) {
        EXPECT_NEAR(width, 297 / 25.4 * 72, 1.0) << "A4 turned to landscape";
        EXPECT_NEAR(height, 210 / 25.4 * 72, 1.0);
    }
    if (const std::string text = PdfText(preview); !text.empty()) {
        EXPECT_NE(text.find("Page 1 / " + std::to_string(pages)), std::string::npos) << text;
        EXPECT_NE(text.find("far text"), std::string::npos) << text;
    }

    // Print: the pages the dialog chose.
    ui.AnswerModal<CPrintDialog>([&](CPrintDialog& dialog) {
        EXPECT_EQ(dialog.m_nMaxPage, UINT(pages));
        UserActions::Click(dialog, CPrintDialog::IDC_PAGES);
        UserActions::Type(dialog, CPrintDialog::IDC_FROM_PAGE, std::to_string(pages).c_str());
        UserActions::Type(dialog, CPrintDialog::IDC_TO_PAGE, std::to_string(pages).c_str());
        UserActions::Click(dialog, IDOK);
    });
    const std::string printed = folder / "printed.pdf";
    ui.AnswerFile(CString(printed.c_str()));
    View().OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(MediaBoxes(printed).size(), 1u);
    if (const std::string text = PdfText(printed); !text.empty()) {
        EXPECT_NE(text.find("far text"), std::string::npos) << "the last page holds the far item\n" << text;
    }
}

TEST_F(ReportDesignerEditing, QuickTipsShowTheSevenTipsAndTheWindowWantsAllKeys)
{
    ui.AnswerMessageBox(IDOK);
    UserActions::Click(*window, IDC_DESIGNER_QUICK_TIPS);
    ASSERT_EQ(ui.MessageTexts().size(), 1u);
    const CString text = ui.MessageTexts().back();
    EXPECT_EQ(text, CString("- Drag supported items from the VX Tree and Drop onto the Report Viewing Area.\n"
                            "- Use the Report Bar Camera Button to place a VX graphics picture onto the VX Tree.\n"
                            "- Left Mouse Click items within the Report Viewing Area and drag to desired location.\n"
                            "- CTRL + Left Mouse on VX graphical pictures to resize.\n"
                            "- Click on empty report viewing areas to enter text.\n"
                            "- Right Mouse on items within the report viewing area for options.\n"
                            "- Right Mouse on empty report view areas to paste text from clipboard.\n"));
    EXPECT_EQ(window->SendMessage(WM_GETDLGCODE, 0, 0), 0x0004);
    EXPECT_EQ(View().SendMessage(WM_GETDLGCODE, 0, 0), 0x0004);

    // Characters typed to the window reach the view's new text item.
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 40, 60);
    window->SendMessage(WM_CHAR, 'Q', 1);
    ASSERT_EQ(Layout().m_items.GetSize(), 1u);
    EXPECT_EQ(TextAt(0).GetLines()[0], CString("Q"));
}

TEST_F(ReportDesignerEditing, OneDesignerAtATimeAndEscapeLeavesTheLayoutWithTheReport)
{
    EXPECT_FALSE(report->OpenDesigner()) << "its designer is already open";
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 40, 60);
    ASSERT_EQ(Layout().m_items.GetSize(), 1u);
    ScratchFolder home{true};
    CWinApp app{"Veltrane"};
    MainWindowOnDocument shown(app, document);
    app.SetRegistryKey("Brackwater");
    window->MoveWindow(30, 40, 720, 540);
    CRect placed;
    window->GetWindowRect(&placed);
    UserActions::PressKey(*window, VK_ESCAPE);
    EXPECT_EQ(app.GetProfileString("windows", "DReportDesigner", ""), "30,40,750,580,0");
    EXPECT_EQ(report->GetWindowTracker().GetDlg(), nullptr);
    ASSERT_TRUE(report->OpenDesigner());
    window = dynamic_cast<DReportDesigner*>(report->GetWindowTracker().GetDlg());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Layout().m_items.GetSize(), 1u) << "the next opening shows the same layout";
    CRect restored;
    window->GetWindowRect(&restored);
    EXPECT_EQ(restored, placed) << "the window comes back where it was closed";
    EXPECT_EQ(window->GetView().GetDesignerDocument(), &Layout());
}

TEST_F(ReportDesignerEditing, EveryPaintRemakesTheLayoutsFontObjectsFromTheirDescriptions)
{
    std::strcpy(Layout().m_textFont.lfFaceName, "DejaVu Serif");
    Layout().m_nTextPointSize = 12;
    Layout().m_nTabularPointSize = 6;
    View().OnUpdate(nullptr, 0, nullptr);
    LOGFONT text{}, tabular{};
    Layout().m_textFontObject.GetLogFont(&text);
    Layout().m_tabularFontObject.GetLogFont(&tabular);
    EXPECT_STREQ(text.lfFaceName, "DejaVu Serif");
    EXPECT_EQ(text.lfHeight, -16) << "12 points on the screen's 96 pixels per inch";
    EXPECT_STREQ(tabular.lfFaceName, "Arial Unicode MS");
    EXPECT_EQ(tabular.lfHeight, -8);
}

TEST_F(ReportDesignerEditing, SettingsStoreWholePointFontsAndEscapeKeepsFontsButNotTheLinesFlag)
{
    platform::ScriptedUiHost::FontAnswer tabular;
    std::strcpy(tabular.font.lfFaceName, "DejaVu Sans");
    tabular.pointSize = 115;
    tabular.color = RGB(255, 0, 0);
    platform::ScriptedUiHost::FontAnswer text;
    std::strcpy(text.font.lfFaceName, "DejaVu Serif");
    text.pointSize = 120;
    text.color = RGB(0, 0, 255);
    const COLORREF tabularColour = Layout().m_tabularColor;
    ui.AnswerModal<DReportDesignerSettings>([](DReportDesignerSettings& dialog) {
        UserActions::Click(dialog, IDC_DESIGNER_TABULAR_FONT);
        UserActions::Click(dialog, IDC_DESIGNER_TEXT_FONT);
        UserActions::Click(dialog, IDC_DESIGNER_HORIZONTAL_LINES);
        UserActions::PressKey(dialog, VK_ESCAPE);
    });
    ui.AnswerFont(tabular);
    ui.AnswerFont(text);
    UserActions::Click(*window, IDC_DESIGNER_SETTINGS);
    EXPECT_EQ(Layout().m_nTabularPointSize, 11) << "11.5 points store 11";
    EXPECT_STREQ(Layout().m_tabularFont.lfFaceName, "DejaVu Sans");
    EXPECT_EQ(Layout().m_tabularColor, tabularColour) << "the table font keeps its colour";
    EXPECT_EQ(Layout().m_nTextPointSize, 12);
    EXPECT_EQ(Layout().m_textColor, RGB(0, 0, 255));
    EXPECT_EQ(Layout().m_bHorizontalLines, 0) << "Escape does not store the flag";

    ui.AnswerModal<DReportDesignerSettings>([](DReportDesignerSettings& dialog) {
        UserActions::Click(dialog, IDC_DESIGNER_HORIZONTAL_LINES);
        UserActions::Click(dialog, IDOK);
    });
    UserActions::Click(*window, IDC_DESIGNER_SETTINGS);
    EXPECT_NE(Layout().m_bHorizontalLines, 0) << "Done stores it";
}

// The designer with the program's report settings: the page header's logos and rule.
class ReportDesignerHeader : public ReportDesignerEditing
{
protected:
    ReportOptions& Options() { return *ReportOptions::Get(); }
    COLORREF PixelAt(CPoint logical) const
    {
        const CPoint device = window->GetView().ToDevice(logical);
        return window->GetView().GetPicture()->GetPixel(device.x, device.y);
    }

    ScratchFolder home{true};
    CTApp app;
    MainWindowOnDocument mainWindow{app, document};
};

TEST_F(ReportDesignerHeader, ThePagesRightEdgeIsABlueDashDotDotLine)
{
    View().OnUpdate(nullptr, 0, nullptr);
    const CImageDC& picture = *View().GetPicture();
    const int W = Layout().m_nPageWidth;
    const CPoint top = window->GetView().ToDevice(CPoint(W, -100));
    const CPoint bottom = window->GetView().ToDevice(CPoint(W, -600));
    ASSERT_LT(bottom.y, picture.GetHeight());
    // The runs of blue down the edge: a long dash, then two dots, period after period.
    std::vector<int> runs;
    int run = 0;
    for (int y = top.y; y <= bottom.y; ++y) {
        if (picture.GetPixel(top.x, y) == RGB(0, 0, 255)) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    ASSERT_GE(runs.size(), 9u);
    const std::size_t first = std::size_t(std::max_element(runs.begin(), runs.begin() + 3) - runs.begin());
    for (std::size_t dash = first; dash + 3 < runs.size(); dash += 3)
        for (std::size_t dot : {dash + 1, dash + 2})
            EXPECT_GE(runs[dash], 2 * runs[dot]) << "dash " << dash << ", dot " << dot;
}

TEST_F(ReportDesignerHeader, TheHeaderShowsTheLogoFileAndTheProgramLogoAboveItsRule)
{
    CDibSection logo;
    ASSERT_TRUE(logo.Create(200, 100));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            logo.SetPixel(x, y, RGB(0, 160, 0));
    const std::string file = home / "logo.png";
    ASSERT_TRUE(logo.SavePng(file.c_str()));
    ASSERT_NE(ReportOptions::Get(), nullptr);
    Options().m_logoFilename = file.c_str();
    Options().m_companyByline = "";
    View().OnUpdate(nullptr, 0, nullptr);
    ASSERT_NE(View().GetPicture(), nullptr);

    // The logo fitted into 100 x 65 (100 x 50) from 5 below the page top; the rule 5 below it.
    EXPECT_EQ(PixelAt(CPoint(50, -30)), RGB(0, 160, 0));
    EXPECT_EQ(PixelAt(CPoint(98, -53)), RGB(0, 160, 0));
    EXPECT_EQ(PixelAt(CPoint(50, -58)), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(CPoint(300, -60)), RGB(128, 128, 128));
    // The program's logo at the right edge, 32 wide.
    const int W = Layout().m_nPageWidth;
    const COLORREF mark = PixelAt(CPoint(W - 31, -8));
    EXPECT_GT(GetBValue(mark), 2 * GetRValue(mark)) << "the blue plate of the program logo";
    EXPECT_EQ(PixelAt(CPoint(W - 40, -8)), RGB(255, 255, 255));

    // A byline goes 6 below the logo and the rule one text line and 5 further down.
    Options().m_companyByline = "Brackwater Metrology";
    View().OnUpdate(nullptr, 0, nullptr);
    CImageDC measure(1, 1);
    measure.SetMapMode(MM_LOENGLISH);
    CFont headerFont;
    Layout().MakeFont(measure, Layout().m_tabularFont, 8, headerFont);
    measure.SelectObject(&headerFont);
    const int cy = measure.GetTextExtent("Brackwater Metrology").cy;
    ASSERT_GT(cy, 5);
    EXPECT_EQ(PixelAt(CPoint(300, -60)), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(CPoint(300, -(61 + cy + 5))), RGB(128, 128, 128));
    int ink = 0;
    for (int y = 61; y < 61 + cy; ++y)
        for (int x = 0; x < 200; ++x)
            ink += PixelAt(CPoint(x, -y)) != RGB(255, 255, 255) ? 1 : 0;
    EXPECT_GT(ink, 20) << "the byline under the logo";
    Options().m_companyByline = "";

    // A JPEG logo is drawn alike.
    const std::string jpeg = home / "logo.jpg";
    ASSERT_TRUE(SaveImageFile(logo, jpeg.c_str()));
    Options().m_logoFilename = jpeg.c_str();
    View().OnUpdate(nullptr, 0, nullptr);
    const COLORREF drawn = PixelAt(CPoint(50, -30));
    EXPECT_NEAR(GetGValue(drawn), 160, 8);
    EXPECT_LT(GetRValue(drawn), 12);
    EXPECT_EQ(PixelAt(CPoint(300, -60)), RGB(128, 128, 128));

    // Without a readable logo the header is as high as the program logo (20) plus 5.
    Options().m_logoFilename = (home / "missing.png").c_str();
    View().OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(PixelAt(CPoint(50, -30)), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(CPoint(300, -25)), RGB(128, 128, 128));
    EXPECT_EQ(PixelAt(CPoint(300, -60)), RGB(255, 255, 255));
    EXPECT_GT(GetBValue(PixelAt(CPoint(W - 31, -8))), 2 * GetRValue(PixelAt(CPoint(W - 31, -8))));
}

TEST(ReportDragDropMgr, FormatsAreTriedInTheirOrderAndTextIsCutIntoLines)
{
    ReportDragDropMgr manager;
    EXPECT_FALSE(manager.AddFormat(""));
    ASSERT_TRUE(manager.AddFormat("DatabaseItemRef"));
    ASSERT_TRUE(manager.AddFormat("CF_TEXT"));
    platform::DataOffer both = TextOffer("x");
    both.Add("DatabaseItemRef", {0});
    EXPECT_EQ(manager.GetAvailableFormat(&both), CString("DatabaseItemRef"));
    const platform::DataOffer text = TextOffer("x");
    EXPECT_EQ(manager.GetAvailableFormat(&text), CString("CF_TEXT"));
    const platform::DataOffer lower = Offer("cf_text", {'x'});
    EXPECT_TRUE(manager.GetAvailableFormat(&lower).IsEmpty());

    EXPECT_EQ(manager.OnDragOver(0), DWORD(DROPEFFECT_NONE));
    EXPECT_FALSE(manager.OnDragEnter(nullptr));
    EXPECT_TRUE(manager.OnDragEnter(&text));
    EXPECT_EQ(manager.OnDragOver(MK_CONTROL), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(manager.OnDragOver(0), DWORD(DROPEFFECT_MOVE));

    const struct {
        std::string text;
        std::vector<const char*> lines;
    } cases[] = {
        {"ab\r\ncd", {"ab", "cd"}},
        {"ab\r\ncd\r\n", {"ab", "cd", ""}},
        {std::string("ab\0cd", 5), {"ab"}},
        {"a\rb", {"a\rb"}},
    };
    for (const auto& c : cases) {
        CStringArray lines;
        const platform::DataOffer offer = TextOffer(c.text);
        ASSERT_TRUE(manager.GetTextLines(&lines, &offer));
        ASSERT_EQ(lines.GetSize(), INT_PTR(c.lines.size())) << c.text;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(lines[INT_PTR(i)], CString(c.lines[i])) << c.text;
    }
    CStringArray lines;
    const platform::DataOffer longText = TextOffer(std::string(1500, 'q'));
    ASSERT_TRUE(manager.GetTextLines(&lines, &longText));
    ASSERT_EQ(lines.GetSize(), 1);
    EXPECT_EQ(lines[0].GetLength(), 1000);
    EXPECT_FALSE(manager.GetTextLines(&lines, &lower));
    EXPECT_FALSE(manager.GetTextLines(nullptr, &text));
}

TEST(ReportDragDropMgr, AReferenceReadsBackWithItsClassAndADamagedOneLeavesTheHolder)
{
    ReportDragDropMgr manager;
    manager.AddFormat("DatabaseItemRef");
    const BlobRef original(CollectionIndex(ArrayIndex(2)), BlobIndex(ArrayIndex(5)));
    BKWObHolder<CollectionRef> holder;
    const platform::DataOffer good = Offer("DatabaseItemRef", ReferenceRecord(new BlobRef(original)));
    ASSERT_TRUE(manager.GetReference(holder, &good, "DatabaseItemRef"));
    auto* read = dynamic_cast<BlobRef*>(holder.Get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == original);

    std::vector<BYTE> damaged = ReferenceRecord(new BlobRef(original));
    damaged.resize(3);
    const platform::DataOffer bad = Offer("DatabaseItemRef", damaged);
    const platform::DataOffer text = TextOffer("x");
    EXPECT_FALSE(manager.GetReference(holder, &bad, "DatabaseItemRef"));
    EXPECT_FALSE(manager.GetReference(holder, &text, "DatabaseItemRef"));
    ASSERT_NE(dynamic_cast<BlobRef*>(holder.Get()), nullptr);
    EXPECT_TRUE(*dynamic_cast<BlobRef*>(holder.Get()) == original);
}

// Any named format goes to the clipboard, whether or not this manager reads it; no name, nothing.
TEST(ReportDragDropMgr, AReferenceGoesToTheClipboardUnderAnyNamedFormat)
{
    ReportDragDropMgr writer;
    writer.AddFormat("DatabaseItemRef");
    const BlobRef original(CollectionIndex(ArrayIndex(1)), BlobIndex(ArrayIndex(3)));
    BKWObHolder<CollectionRef> put;
    put.Set(new BlobRef(original));
    DWORD effect = DROPEFFECT_MOVE;
    EXPECT_FALSE(writer.PutReference(true, "", put, &effect));
    ASSERT_TRUE(writer.PutReference(true, "Other Item Ref", put, &effect));
    EXPECT_EQ(effect, DWORD(DROPEFFECT_MOVE)) << "the clipboard gives no drop effect";

    ReportDragDropMgr reader;
    reader.AddFormat("Other Item Ref");
    BKWObHolder<CollectionRef> read;
    ASSERT_TRUE(reader.GetReference(read, nullptr, "Other Item Ref"));
    ASSERT_NE(dynamic_cast<BlobRef*>(read.Get()), nullptr);
    EXPECT_TRUE(*dynamic_cast<BlobRef*>(read.Get()) == original);
}

// A drag starts only when the caller asks for its drop effect, and allows copy, move and link.
TEST(ReportDragDropMgr, ADragRunsOnlyForACallerThatTakesItsEffect)
{
    std::vector<DWORD> allowed;
    const platform::DragDrop::Runner kept = platform::DragDrop::SetRunner([&](const platform::DragRequest& request) {
        allowed.push_back(request.allowedEffects);
        return DWORD(DROPEFFECT_LINK);
    });
    ReportDragDropMgr manager;
    manager.AddFormat("DatabaseItemRef");
    BKWObHolder<CollectionRef> put;
    put.Set(new BlobRef(CollectionIndex(ArrayIndex(0)), BlobIndex(ArrayIndex(2))));
    EXPECT_TRUE(manager.PutReference(false, "DatabaseItemRef", put, nullptr));
    EXPECT_TRUE(allowed.empty()) << "no drag without an effect to give";
    DWORD effect = DROPEFFECT_NONE;
    EXPECT_TRUE(manager.PutReference(false, "DatabaseItemRef", put, &effect));
    platform::DragDrop::SetRunner(kept);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_LINK));
    EXPECT_EQ(allowed, std::vector<DWORD>{DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK});
}

} // namespace report_designer_editing_test
