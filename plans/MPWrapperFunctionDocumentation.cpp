// The plan command catalogue written out as a Word document.
#include "plans/MPWrapper.h"

#include "app/CTApp.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "quillon/ReportTable.h"
#include "quillon/ReportWord.h"

namespace
{

// A command's argument table: the headings, then number, type name and label; an empty table when it
// cannot be made.
ReportTable ArgumentTable(MPStep& step)
{
    ReportTable table;
    if (!table.Create(step.GetArgumentCount() + 1, 3))
        return table;
    table.SetCell(0, 0, BKWLang.Get("Arg"));
    table.SetCell(0, 1, BKWLang.Get("Type"));
    table.SetCell(0, 2, BKWLang.Get("Description"));
    for (int j = 0; j < step.GetArgumentCount(); ++j) {
        MPArguement& argument = *step.GetArgumentAt(j);
        CString number;
        number.Format("%d", j);
        table.SetCell(j + 1, 0, number);
        table.SetCell(j + 1, 1, BKWLang.Get(argument.GetTypeName()));
        table.SetCell(j + 1, 2, BKWLang.Get(argument.GetLabel()));
    }
    return table;
}

// One catalogue node: its heading, and for a command its argument table; false when the document
// took no more.
bool WriteNode(MPWrapper& plan, int index, ReportWord& document)
{
    const MPFunctTreeItem& node = plan.GetCatalogNode(index);
    if (!document.AddBlankLine() || !document.SetTextStyle(node.IsCommand() ? "Heading 2" : "Heading 1") ||
        !document.AddText(BKWLang.Get(node.m_name)) || !document.AddBlankLine() || !document.SetTextStyle("Normal") ||
        !document.AddBlankLine())
        return false;
    if (!node.IsCommand())
        return true;
    MPStep step(&plan);
    step.CreateArguments(index);
    if (step.GetArgumentCount() == 0)
        return document.AddText("This Function has no arguments.") && document.AddBlankLine() &&
               document.AddBlankLine();
    if (!document.AddTable(ArgumentTable(step))) {
        AfxMessageBox(BKWLang.Get("Problem Creating Function Documentation"));
        return false;
    }
    return document.AddBlankLine() && document.AddBlankLine();
}

} // namespace

void MPWrapper::WriteFunctionDocumentation()
{
    CFileDialog dialog(FALSE, "doc", "*.doc", OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "Word File (*.doc)|*.doc|All Files (*.*)|*.*||");
    const CTApp* app = GetTheApp();
    const CString reports = app ? app->GetReportsDir() : CString();
    if (!reports.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = reports;
    if (dialog.DoModal() != IDOK)
        return;
    // An earlier file is replaced once the document is whole (ReportWord), never removed first.
    const CString path = dialog.GetPathName();
    Clear();
    BuildCatalog();

    ReportWord document;
    if (!document.Initialize(path) || !document.AddTitle("Measurement Plan Function Listing")) {
        CString message;
        message.Format(BKWLang.Get("The Word report %s cannot be made: %s"), path.GetString(),
                       document.GetLastError().GetString());
        AfxMessageBox(message);
        Clear();
        return;
    }
    BKWProgress progress("Building Manual");
    const int count = GetCatalogSize();
    for (int i = 0; i < count; ++i) {
        if (!WriteNode(*this, i, document))
            break;
        if (GetCatalogNode(i).IsCommand())
            progress.Update(i, count);
    }
    if (!document.Close()) {
        CString message;
        message.Format(BKWLang.Get("The Word report cannot be saved: %s"), document.GetLastError().GetString());
        AfxMessageBox(message);
    }
    Clear();
}
