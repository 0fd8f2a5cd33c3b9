// A new grid report document: its numbered default name, made unique in its collection's list, and
// its grid report window opened.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionReports.h"
#include "reports/VXReportDoc.h"
#include "reports/grid/DFancyGridReport.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Keeps the order of the list, so the comparison below also checks that new reports are added at
// the end.
std::vector<CString> Names(const CollectionReports& reports)
{
    std::vector<CString> names;
    for (unsigned long i = 0; i < reports.GetSize(); ++i)
        names.push_back(reports[i].GetName());
    return names;
}

TEST(NewReportDocument, TakesTheNextFreeDefaultNameAndOpensItsGridReportWindow)
{
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    SetCurrentDoc(&doc);
    doc.GetDatabase().CreateDefaultCollection();
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    auto* taken = new VXReportDoc;
    // Occupies the name that the first new report would get.
    taken->SetName("VXReportDoc 2");
    active.GetReports().Add(taken);

    doc.AddVXReportDoc(active); // one document: "VXReportDoc 2", which is taken
    // Two documents now lead to number 3. That name is free, so it gets no asterisk.
    doc.AddVXReportDoc(active);

    CollectionReports& reports = active.GetReports();
    EXPECT_EQ(Names(reports), (std::vector<CString>{"VXReportDoc 2", "VXReportDoc 2*", "VXReportDoc 3"}));
    // The report added by hand stays closed; only those created through the document open a
    // window.
    EXPECT_FALSE(reports[0].IsWindowOpen());
    for (unsigned long i : {1ul, 2ul}) {
        ASSERT_TRUE(reports[i].IsWindowOpen()) << i;
        // The cast fails for a window of another type, so this checks the kind of window as well
        // as its presence.
        EXPECT_NE(dynamic_cast<DFancyGridReport*>(reports[i].GetWindowTracker().GetDlg()), nullptr);
        reports[i].CloseWindow();
    }
    // The document is a local variable, so the global pointer is cleared before it is destroyed.
    SetCurrentDoc(nullptr);
}

} // namespace
