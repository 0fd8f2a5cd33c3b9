// A point group's entry in a text report: its points in the working frame.
#include "objects/Container.h"

#include "document/CTDoc.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "quillon/ReportTable.h"
#include "quillon/ReportWord.h"

// Writes the base class's part first, then a table with one row per target in index order. Returns
// false, after a message box, only when the table cannot be added to the report.
bool Container::WriteTextReport(ReportWord& report)
{
    Blob::WriteTextReport(report);
    const CTDoc* doc = GetDoc();
    const ContainerTargetArray& targets = GetTargets();
    ReportTable table;
    // One extra row holds the headings: 3 targets make a 4 by 4 table.
    table.Create(int(targets.GetSize()) + 1, 4);
    const char* headings[] = {"Name", "X", "Y", "Z"};
    for (int column = 0; column < 4; ++column)
        table.SetCell(0, column, BKWLang.Get(headings[column]));
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        const Target& target = *targets.BKWObArray<Target>::GetAt(i);
        // Starts as the stored position, so a group without a document reports its stored
        // coordinates.
        Vector working = *target.GetPosition();
        if (doc)
            doc->ToWorking(*target.GetPosition(), working);
        // Row 0 is the heading row, so target 0 goes to row 1.
        const int row = int(i) + 1;
        table.SetCell(row, 0, target.GetName());
        const double values[] = {working.x, working.y, working.z};
        for (int k = 0; k < 3; ++k) {
            CString number;
            // "%f" writes six decimals: 1.5 becomes 1.500000.
            number.Format("%f", values[k]);
            table.SetCell(row, k + 1, number);
        }
    }
    if (!report.AddTable(table)) {
        AfxMessageBox(BKWLang.Get("Problem creating Point Group report."));
        return false;
    }
    return true;
}
