// Printing to the print service's queues: the printers the desktop offers, the print dialog, the
// framework's print command sending its pages to a queue, and printing from the command line.
#include "platform/core/CFile.h"
#include "platform/doc/CDocument.h"
#include "platform/doc/CSingleDocTemplate.h"
#include "platform/doc/CView.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/loop/EventLoop.h"
#include "platform/paths/AppFolders.h"
#include "platform/print/CPageSetupDialog.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintDialog.h"
#include "platform/print/CPrintInfo.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinMessages.h"
#include "testsupport/platform/PrintedWords.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/TestPrintService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

namespace
{
using platform::ScriptedUiHost;
using platform::UserActions;

CPrinterNames Queue(const char* name)
{
    return {"CUPS", name, name};
}

// The application's printer and its mode as they were, back after the test.
struct KeepApplicationPrinter {
    CPrinterNames printer = ApplicationPrinter();
    CPrinterMode mode = ApplicationPrinterMode();
    ~KeepApplicationPrinter() { SelectPrinter(printer, mode); }
};

// The width of the first page of a PDF file, in points; 0 when it names none.
double FirstPageWidth(const std::string& pdf)
{
    std::smatch box;
    static const std::regex mediaBox(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+))");
    return std::regex_search(pdf, box, mediaBox) ? std::stod(box[1]) : 0.0;
}

// A view of two pages, one word on each; the direct print command prints it as the framework does.
class TwoPageView : public CView
{
public:
    TwoPageView() { MapCommand(platform::commands::FilePrintDirect, [this] { OnFilePrint(); }); }

protected:
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        info->SetMaxPage(2);
        return DoPreparePrinting(info);
    }
    void OnPrint(CPrintDC* dc, CPrintInfo* info) override
    {
        dc->DrawText(info->m_nCurPage == 1 ? "Alpha" : "Bravo", CRect(600, 600, 4000, 1200), 0, CPrintFont{24.0});
    }
};

// File > Print of the two-page view in a frame of its own.
void PrintTwoPages()
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(0, WS_POPUP, nullptr, nullptr));
    TwoPageView view;
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 20, 20), &frame, AFX_IDW_PANE_FIRST));
    view.OnFilePrint();
    view.DestroyWindow();
}

class PlainDocument : public CDocument
{
    DECLARE_DYNCREATE(PlainDocument)
public:
    BOOL OnOpenDocument(LPCTSTR) override { return TRUE; }
};
IMPLEMENT_DYNCREATE(PlainDocument, CDocument)

TEST(Printers, TheQueuesOfThePrintServiceFollowThePdfWriterWithTheirDefaults)
{
    {
        NoPrintService none;
        EXPECT_EQ(AvailablePrinters(), std::vector<CPrinterNames>{PdfFilePrinter()});
        EXPECT_EQ(DefaultPrinter(), PdfFilePrinter()) << "without a queue the PDF writer prints";
        EXPECT_EQ(PrinterDefaultMode(PdfFilePrinter()), CPrinterMode{});
    }
    TestPrintService service({{"Office", "A4", true}, {"Plotter", "Letter", false}});
    if (!service.IsRunning())
        GTEST_SKIP() << service.Why();
    EXPECT_EQ(AvailablePrinters(), (std::vector<CPrinterNames>{PdfFilePrinter(), Queue("Office"), Queue("Plotter")}));
    EXPECT_EQ(DefaultPrinter(), Queue("Office"));
    CPrinterNames found;
    EXPECT_TRUE(FindPrinter("Plotter", found));
    EXPECT_EQ(found, Queue("Plotter"));
    EXPECT_FALSE(FindPrinter("Basement", found));
    // A4 is 210 x 297 mm: 8268 x 11693 thousandths of an inch.
    const CSize a4 = PrinterDefaultPaper(Queue("Office"));
    EXPECT_NEAR(a4.cx, 8268, 2);
    EXPECT_NEAR(a4.cy, 11693, 2);
    EXPECT_EQ(PrinterDefaultMode(Queue("Office")).paperSize, DMPAPER_A4);
    EXPECT_EQ(PrinterDefaultMode(Queue("Plotter")).paperSize, DMPAPER_LETTER);
}

TEST(Printers, ThePrintDialogListsThePrintersAndSaysSoWhenTheServiceOffersNone)
{
    KeepApplicationPrinter kept;
    const auto listed = [](int& count, CString& status) {
        ScriptedUiHost host;
        host.AnswerModal<CPrintDialog>([&](CPrintDialog& dialog) {
            count = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CPrintDialog::IDC_PRINTER))->GetCount();
            dialog.GetDlgItemText(CPrintDialog::IDC_PRINTER_STATUS, status);
            UserActions::Click(dialog, IDCANCEL);
        });
        CPrintDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    };
    int count = 0;
    CString status;
    {
        NoPrintService none;
        SelectPrinter(PdfFilePrinter(), CPrinterMode{});
        listed(count, status);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(status, CPrintDialog::kNoPrinterText);
    }
    TestPrintService service({{"Office", "A4", false}});
    if (!service.IsRunning())
        GTEST_SKIP() << service.Why();
    listed(count, status);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(status, "");
}

// The framework's print command on a queue: no file is asked for, the pages reach the queue's
// printer as one PDF on the queue's paper, and the file that carried them is gone.
TEST(Printers, TheFrameworksPrintSendsThePagesToTheChosenQueue)
{
    KeepApplicationPrinter kept;
    ScratchFolder folder(true);
    TestPrintService service({{"Office", "A4", false}});
    if (!service.IsRunning())
        GTEST_SKIP() << service.Why();
    SelectPrinter(PdfFilePrinter(), CPrinterMode{});
    ScriptedUiHost host;
    host.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) {
        UserActions::SelectText(dialog, CPrintDialog::IDC_PRINTER, "Office");
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_NO_FATAL_FAILURE(PrintTwoPages());
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_TRUE(host.MessageTexts().empty()) << host.MessageTexts().front().GetString();

    const std::string printed = service.WaitForPrinted("Office");
    ASSERT_FALSE(printed.empty()) << "the queue printed nothing";
    EXPECT_NEAR(FirstPageWidth(printed), 595.0, 1.0) << "A4 is 595 points wide";
    const std::vector<PrintedWord> words = PrintedWordsOf(service.PrinterFile("Office"));
    const PrintedWord* alpha = FindPrintedWord(words, "Alpha");
    const PrintedWord* bravo = FindPrintedWord(words, "Bravo");
    ASSERT_TRUE(alpha && bravo);
    EXPECT_EQ(alpha->page, 1);
    EXPECT_EQ(bravo->page, 2);
    EXPECT_EQ(ApplicationPrinter(), Queue("Office")) << "the chosen printer is the application's now";
    EXPECT_EQ(ApplicationPrinterMode().paperSize, DMPAPER_A4) << "with its own paper";
    std::error_code none;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::AppFolderPath(platform::AppFolder::Temp).GetString(), none))
        EXPECT_NE(entry.path().extension(), ".pdf") << "the sent file is removed: " << entry.path();
}

// "Print to file" on a queue writes the file the operator names and sends nothing.
TEST(Printers, PrintingToAFileOnAQueueWritesTheFileAndSendsNothing)
{
    KeepApplicationPrinter kept;
    ScratchFolder folder;
    TestPrintService service({{"Office", "A4", true}});
    if (!service.IsRunning())
        GTEST_SKIP() << service.Why();
    SelectPrinter(Queue("Office"), PrinterDefaultMode(Queue("Office")));
    const CString path = (folder / "pages.pdf").c_str();
    ScriptedUiHost host;
    host.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) {
        UserActions::Click(dialog, CPrintDialog::IDC_PRINT_TO_FILE);
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerFile(path);
    ASSERT_NO_FATAL_FAILURE(PrintTwoPages());
    EXPECT_EQ(host.PendingAnswers(), 0);
    ASSERT_TRUE(FindPrintedWord(PrintedWordsOf(path.GetString()), "Bravo"));
    EXPECT_EQ(service.JobCount(), 0);
}

// /p and /pt open the job and send the main window the direct print command: the active view prints
// without the print dialog, to the printer /pt names or else the application's; a printer that does
// not exist is said so and nothing is printed. The shell's print requests take the same road.
TEST(Printers, TheCommandLinePrintsTheJobDirectlyToTheNamedPrinter)
{
    KeepApplicationPrinter kept;
    ScratchFolder folder(true);
    TestPrintService service({{"Office", "A4", false}, {"Plotter", "Letter", false}});
    if (!service.IsRunning())
        GTEST_SKIP() << service.Why();
    const std::string job = folder / "Plate 7.job";
    ScratchFolder::Write(job, "plate");
    const struct {
        const char* name;
        std::vector<CString> arguments; // empty: the shell's request instead
        CString request;
        const char* printedOn; // null: nothing printed
    } cases[] = {
        {"/pt names the printer", {"/pt", job.c_str(), "Plotter"}, "", "Plotter"},
        {"/p prints on the application's printer", {"/p", job.c_str()}, "", "Office"},
        {"/pt names no printer there is", {"/pt", job.c_str(), "Basement"}, "", nullptr},
        {"the shell's printto request", {}, CString("[printto(\"") + job.c_str() + "\",\"Plotter\",\"CUPS\",\"Plotter\")]",
         "Plotter"},
    };
    int jobs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelectPrinter(Queue("Office"), PrinterDefaultMode(Queue("Office")));
        ScriptedUiHost host;
        if (!c.printedOn)
            host.AnswerMessageBox(IDOK, "Basement");
        CWinApp app("Plates");
        std::unique_ptr<CFrameWnd> frame;
        std::unique_ptr<TwoPageView> view;
        auto* docTemplate = new CSingleDocTemplate(1, RUNTIME_CLASS(PlainDocument));
        app.AddDocTemplate(docTemplate);
        docTemplate->SetFrameMaker([&](CDocument& document) -> CFrameWnd* {
            frame = std::make_unique<CFrameWnd>();
            CCreateContext context;
            context.m_pCurrentDoc = &document;
            if (!frame->LoadFrame(0, WS_POPUP, nullptr, &context))
                return nullptr;
            view = std::make_unique<TwoPageView>();
            view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 20, 20), frame.get(), AFX_IDW_PANE_FIRST);
            document.AddView(view.get());
            frame->SetActiveView(view.get());
            return frame.get();
        });
        if (c.arguments.empty()) {
            std::string request = c.request.GetString();
            EXPECT_TRUE(app.OnDDECommand(request.data()));
        } else {
            CCommandLineInfo commandLine;
            platform::ParseCommandLineArguments(c.arguments, commandLine);
            EXPECT_FALSE(app.ProcessShellCommand(commandLine)) << "the program ends after printing";
        }
        EXPECT_EQ(app.m_pCmdInfo, nullptr);
        EXPECT_EQ(host.PendingAnswers(), 0) << "no print dialog, no file asked for";
        if (c.printedOn) {
            ++jobs;
            EXPECT_TRUE(host.MessageTexts().empty());
            EXPECT_EQ(service.JobCount(), jobs);
            const std::string printed = service.WaitForPrinted(c.printedOn);
            EXPECT_TRUE(FindPrintedWord(PrintedWordsOf(service.PrinterFile(c.printedOn)), "Bravo"));
            std::filesystem::remove(service.PrinterFile(c.printedOn));
        } else {
            EXPECT_EQ(service.JobCount(), jobs) << "nothing printed";
        }
        EXPECT_EQ(ApplicationPrinter(), Queue("Office")) << "the command line's printer is not kept";
        app.CloseAllDocuments(FALSE);
        app.m_pMainWnd = nullptr;
    }
}

} // namespace

namespace
{
// A print service that accepts and does not answer holds up no print dialog: the dialog opens with
// the PDF writer alone, saying that the service does not answer; once the service answers its
// queues are listed, and the queue chosen there prints the pages.
TEST(Printers, ThePrintDialogWaitsForNoServiceAndListsItsQueuesOnceItAnswers)
{
    KeepApplicationPrinter kept;
    TestPrintService service({{"Office", "A4", false}});
    if (!service.IsRunning())
        GTEST_SKIP() << service.Why();
    HeldPrintService held;
    ASSERT_TRUE(held.IsRunning()) << held.Why();
    SelectPrinter(PdfFilePrinter(), CPrinterMode{});
    ScriptedUiHost host;
    CString silent, answered;
    int silentCount = 0;
    host.AnswerModal<CPrintDialog>([&](CPrintDialog& dialog) {
        auto* printers = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CPrintDialog::IDC_PRINTER));
        silentCount = printers->GetCount();
        dialog.GetDlgItemText(CPrintDialog::IDC_PRINTER_STATUS, silent);
        held.Release();
        EXPECT_TRUE(platform::EventLoop::Get().RunUntil([&] { return printers->GetCount() == 2; }));
        dialog.GetDlgItemText(CPrintDialog::IDC_PRINTER_STATUS, answered);
        UserActions::SelectText(dialog, CPrintDialog::IDC_PRINTER, "Office");
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_NO_FATAL_FAILURE(PrintTwoPages());
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_GT(held.Accepted(), 0) << "the service was asked";
    EXPECT_EQ(silentCount, 1);
    EXPECT_EQ(silent, CPrintDialog::kNoAnswerText);
    EXPECT_EQ(answered, "");
    EXPECT_TRUE(host.MessageTexts().empty()) << host.MessageTexts().front().GetString();
    ASSERT_FALSE(service.WaitForPrinted("Office").empty()) << "the queue printed nothing";
    EXPECT_TRUE(FindPrintedWord(PrintedWordsOf(service.PrinterFile("Office")), "Bravo"));
    EXPECT_EQ(ApplicationPrinter(), Queue("Office"));
}

// With the application's printer a queue and the service silent, the print dialog's OK waits only its
// bound and the run says that the service does not answer; the direct print command says so too.
TEST(Printers, ASilentServiceFailsThePrintRunWithItsReason)
{
    KeepApplicationPrinter kept;
    HeldPrintService held;
    ASSERT_TRUE(held.IsRunning()) << held.Why();
    SelectPrinter(Queue("Office"), CPrinterMode{});
    ScriptedUiHost host;
    host.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) { UserActions::Click(dialog, IDOK); });
    host.AnswerMessageBox(IDOK, CPrintDialog::kNoAnswerText);
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(0, WS_POPUP, nullptr, nullptr));
    TwoPageView view;
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 20, 20), &frame, AFX_IDW_PANE_FIRST));
    view.OnFilePrint();
    EXPECT_EQ(host.PendingAnswers(), 0);

    CWinApp app("Plates");
    CCommandLineInfo commandLine;
    platform::ParseCommandLineArguments({"/pt", "job.dov", "Office"}, commandLine);
    app.m_pCmdInfo = &commandLine;
    host.AnswerMessageBox(IDOK, "The print service does not answer: the job was not printed on \"Office\".");
    frame.SetActiveView(&view);
    frame.SendMessage(WM_COMMAND, platform::commands::FilePrintDirect, 0);
    app.m_pCmdInfo = nullptr;
    EXPECT_EQ(host.PendingAnswers(), 0);
    view.DestroyWindow();
}

// A service that lists its queues and then keeps the job it is sent waiting: the stop button of the
// progress display ends the sending, the run says so, and the service keeps no job.
TEST(Printers, TheStopButtonEndsASendingTheServiceKeepsWaiting)
{
    KeepApplicationPrinter kept;
    TestPrintService service({{"Office", "A4", false}});
    if (!service.IsRunning())
        GTEST_SKIP() << service.Why();
    HeldPrintService held;
    ASSERT_TRUE(held.IsRunning()) << held.Why();
    held.Release();
    SelectPrinter(PdfFilePrinter(), CPrinterMode{});
    ScriptedUiHost host;
    host.AnswerModal<CPrintDialog>([&](CPrintDialog& dialog) {
        UserActions::SelectText(dialog, CPrintDialog::IDC_PRINTER, "Office");
        held.Hold();
        UserActions::Click(dialog, IDOK);
    });
    host.StopProgressAfter(1);
    host.AnswerMessageBox(IDOK, "Printing was stopped.");
    ASSERT_NO_FATAL_FAILURE(PrintTwoPages());
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(service.JobCount(), 0);
}
} // namespace
