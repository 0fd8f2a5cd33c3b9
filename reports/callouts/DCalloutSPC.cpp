/*
 * Edits an SPC callout through a reference taken at construction, so the callout must outlive the
 * dialog. Title and chart kind stay in the dialog's members, while the size buttons pull the
 * controls in through UpdateData, write the box size into callouts and redraw the current view.
 * The load and random buttons replace the callout's value column straight away.
 */
#include "reports/callouts/DCalloutSPC.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/GenVec.h"
#include "olmarek/RandomDataGenerator.h"
#include "platform/core/CStdioFile.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutSPC.h"
#include "reports/CalloutWrapper.h"
#include "view/CTView.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace
{
platform::DialogTemplate SpcTemplate()
{
    platform::DialogTemplate dialog(DCalloutSPC::IDD, "SPC Chart Callout Properties", CRect(0, 0, 250, 160));
    dialog.Static(-1, "Title:", 0, CRect(7, 9, 50, 19))
        .Edit(int(IDC_CALLOUT_SPC_TITLE), 0, CRect(55, 7, 243, 19))
        .Group("Chart Type", -1, CRect(7, 25, 120, 66))
        .Radio(int(IDC_CALLOUT_SPC_HISTOGRAM), "Histogram", 0, CRect(14, 36, 110, 46))
        .Radio(int(IDC_CALLOUT_SPC_RUN_CHART), "Run Chart", 0, CRect(14, 50, 110, 60))
        .EndGroup()
        .Static(-1, "Width:", 0, CRect(130, 32, 170, 42))
        .Edit(int(IDC_CALLOUT_SPC_WIDTH), 0, CRect(175, 30, 243, 42))
        .Static(-1, "Height:", 0, CRect(130, 48, 170, 58))
        .Edit(int(IDC_CALLOUT_SPC_HEIGHT), 0, CRect(175, 46, 243, 58))
        .Button(int(IDC_CALLOUT_SPC_APPLY), "Apply", 0, CRect(130, 64, 184, 78))
        .Button(int(IDC_CALLOUT_SPC_APPLY_ALL), "Apply to All", 0, CRect(189, 64, 243, 78))
        .Button(int(IDC_CALLOUT_SPC_LOAD), "Load From Text File", 0, CRect(7, 90, 120, 104))
        .Button(int(IDC_CALLOUT_SPC_RANDOM), "Generate Random Test Data", 0, CRect(125, 90, 243, 104))
        .DefButton(IDOK, "OK", 0, CRect(136, 139, 186, 153))
        .Button(IDCANCEL, "Cancel", 0, CRect(193, 139, 243, 153));
    return dialog;
}

const platform::DialogRegistration spcDialog([] { return SpcTemplate(); });

constexpr int kRandomValueCount = 100;

void RedrawView()
{
    if (CTView* view = GetCurrentView())
        view->Render();
}

// The first number of a line; false when the line does not start with one. "nan", "inf" and an
// overflowing number are no values: the charts sort and bin them.
bool LeadingNumber(const CString& line, double& value)
{
    // Leading blanks and trailing text are accepted: "  12.5 mm" gives 12.5, while "abc" converts
    // nothing and is refused before the value is looked at.
    return std::sscanf(line.GetString(), "%lf", &value) == 1 && std::isfinite(value);
}

// The values of an ASCII file, one number at the start of a line, then the count message.
void ReadValueFile(const CString& path, GenVec& values)
{
    CStdioFile file;
    // A failed open returns before Create, so the callout keeps the values it had.
    if (!file.Open(path.GetString(), CFile::modeRead | CFile::typeText)) {
        AfxMessageBox(BKWLang.Get("Could not open file"), MB_OK);
        return;
    }
    // Count first, so that the column is made once at its final size.
    CString line;
    double value = 0.0;
    int count = 0;
    while (file.ReadString(line))
        if (LeadingNumber(line, value))
            ++count;
    file.SeekToBegin();
    values.Create(count, 1);
    int row = 0;
    // This pass applies the same test as the first, so the lines "1.5", "abc" and "2" count as 2
    // and fill rows 0 and 1. The row limit keeps the writes inside the column even if the file
    // grew between the passes.
    while (row < count && file.ReadString(line))
        if (LeadingNumber(line, value))
            values(row++, 0) = value;
    CString message;
    message.Format("%s %d %s", BKWLang.Get("Read in").GetString(), count, BKWLang.Get("values").GetString());
    AfxMessageBox(message, MB_OK);
}
} // namespace

DCalloutSPC::DCalloutSPC(CalloutSPC& callout, CWnd* parent) : CDialog(IDD, parent), m_callout(callout)
{
    MapCommand(IDC_CALLOUT_SPC_APPLY, &DCalloutSPC::OnApply);
    MapCommand(IDC_CALLOUT_SPC_APPLY_ALL, &DCalloutSPC::OnApplyToAll);
    MapCommand(IDC_CALLOUT_SPC_LOAD, &DCalloutSPC::OnLoadFromFile);
    MapCommand(IDC_CALLOUT_SPC_RANDOM, &DCalloutSPC::OnRandomData);
}

BOOL DCalloutSPC::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DCalloutSPC::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CALLOUT_SPC_TITLE, m_title);
    // The index counts from the histogram button, so the template must keep the run chart button
    // directly after it for 0 and 1 to hold their meaning.
    DDX_Radio(dx, IDC_CALLOUT_SPC_HISTOGRAM, m_nChartKind);
    DDX_Text(dx, IDC_CALLOUT_SPC_WIDTH, m_nWidth);
    DDX_Text(dx, IDC_CALLOUT_SPC_HEIGHT, m_nHeight);
}

void DCalloutSPC::OnApply()
{
    // Input that fails the exchange leaves the callout untouched. Only the size is handed over
    // here; title and chart kind remain in the members.
    if (!UpdateData(TRUE))
        return;
    m_callout.m_boxSize = SIZE{m_nWidth, m_nHeight};
    RedrawView();
}

void DCalloutSPC::OnApplyToAll()
{
    if (!UpdateData(TRUE))
        return;
    CTDoc* document = GetCurrentDoc();
    // With no document or no active callout page the loop is skipped. Callouts of other kinds give
    // null from the cast and keep their size, and the dialog's own callout changes only if it is
    // on that page.
    if (CalloutPageView* page = document ? document->GetCalloutManager().GetActiveCalloutView() : nullptr)
        for (unsigned long i = 0; i < page->m_callouts.GetSize(); ++i)
            if (auto* spc = DYNAMIC_DOWNCAST(CalloutSPC, page->m_callouts.GetAt(i)))
                spc->m_boxSize = SIZE{m_nWidth, m_nHeight};
    RedrawView();
}

void DCalloutSPC::OnLoadFromFile()
{
    CFileDialog chooser(TRUE, "txt", "*.txt", OFN_HIDEREADONLY | OFN_ENABLESIZING,
                        "ASCII data File (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    // The chooser is given a raw pointer, so the translated title needs a named variable that
    // lives until DoModal returns.
    const CString title = BKWLang.Get("ASCII Format:  <value> ");
    chooser.m_ofn.lpstrTitle = title.GetString();
    if (chooser.DoModal() != IDOK)
        return;
    ReadValueFile(chooser.GetPathName(), m_callout.m_values);
}

void DCalloutSPC::OnRandomData()
{
    // The generator is seeded anew at each press, and the result has the one-column shape of a
    // loaded file.
    RandomDataGenerator generator(std::random_device{}());
    m_callout.m_values.Create(kRandomValueCount, 1);
    for (int row = 0; row < kRandomValueCount; ++row)
        m_callout.m_values(row, 0) = generator.GaussianRandom();
}
