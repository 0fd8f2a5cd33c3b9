// Preparing a grid dialog's print run when it prints directly: to the application's printer without
// the print dialog, which runs only when the application has no printer.
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintDialog.h"
#include "platform/print/CPrintInfo.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/print/CGXPrintSupportDialog.h"

#include <gtest/gtest.h>

namespace
{
// A grid dialog whose print run goes straight to the printer, pages 2 to 5.
class DirectPrintingDialog : public CGXPrintSupportDialog
{
public:
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        info->m_bDirect = true;
        info->SetMinPage(2);
        info->SetMaxPage(5);
        return DoPreparePrinting(info);
    }
};

TEST(PrintSupportDialog, DirectPrintingTakesTheApplicationsPrinterAndItsWholeRange)
{
    const CPrinterNames kept = ApplicationPrinter();
    CWinApp app("Veltrane");
    app.m_nNumPreviewPages = 2;
    const CPrinterNames missing{"lp", "LaserJet", "LPT1:"};
    const struct {
        const char* name;
        CPrinterNames printer;
        int dialogAnswer; // 0: the print dialog must not run
        bool prepared;
    } cases[] = {
        {"the application's printer", AvailablePrinters().front(), 0, true},
        {"a printer this desktop lacks", missing, 0, false},
        {"no printer, the dialog cancelled", CPrinterNames{}, IDCANCEL, false},
        {"no printer, one chosen", CPrinterNames{}, IDOK, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationPrinter() = c.printer;
        platform::ScriptedUiHost host;
        if (c.dialogAnswer)
            host.AnswerModal<CPrintDialog>([&](CPrintDialog& dialog) {
                platform::UserActions::Select(dialog, CPrintDialog::IDC_PRINTER, 0);
                platform::UserActions::Click(dialog, c.dialogAnswer);
            });
        DirectPrintingDialog dialog;
        CPrintInfo info;
        EXPECT_EQ(dialog.OnPreparePrinting(&info) != FALSE, c.prepared);
        EXPECT_EQ(host.PendingAnswers(), 0);
        if (c.prepared) {
            ASSERT_NE(info.m_pPD->GetPrinterDC(), nullptr);
            EXPECT_GT(info.m_pPD->GetPrinterDC()->GetDeviceCaps(CPrintDC::HORZRES), 0);
            EXPECT_EQ(info.GetFromPage(), 2u);
            EXPECT_EQ(info.GetToPage(), 5u);
            EXPECT_EQ(info.m_nNumPreviewPages, 2u);
        }
    }
    ApplicationPrinter() = kept;
}

} // namespace
