#include "instruments/dialogs/DIMeasSingleList.h"

#include "document/CTDoc.h"
#include "instruments/wizards/IMeasSingleList.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

#include <cmath>

namespace
{
const platform::DialogRegistration singleListDialog([] {
    return platform::DialogTemplate(DIMeasSingleList::IDD, "Point To Objects Measurement", CRect(0, 0, 260, 200))
        .List(IDC_IMEAS_DEVIATIONS, 0)
        .Group("Inst Shortcut")
        .Button(IDC_IMEAS_MEASURE, "Measure")
        .Button(IDC_IMEAS_STOP, "Stop")
        .EndGroup()
        .Group("Error Vectors")
        .Check(IDC_IMEAS_MAKE_VECTORS, "Make Vectors")
        .Static(-1, "Name will match Group and Target")
        .Button(IDC_IMEAS_PROJECTION_OPTIONS, "Projection Options")
        .Button(IDC_IMEAS_VECTOR_OPTIONS, "Vector Options")
        .EndGroup()
        .Button(IDCANCEL, "Done");
});
} // namespace

DIMeasSingleList::DIMeasSingleList(ModelessDialogTracker* tracker, IMeasSingleList* wizard)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_pWizard(wizard)
{
    MapCommand(IDC_IMEAS_MEASURE, [this] { m_pWizard->Measure(0); });
    MapCommand(IDC_IMEAS_STOP, [this] { m_pWizard->Measure(1); });
    MapCommand(IDC_IMEAS_PROJECTION_OPTIONS, [this] { m_pWizard->EditProjectionOptions(); });
    MapCommand(IDC_IMEAS_VECTOR_OPTIONS, [this] { m_pWizard->ShowVectorOptions(); });
}

BOOL DIMeasSingleList::OnInitDialog()
{
    CDialog::OnInitDialog();
    StartRemoteViewing(this, "MeasSingleList");
    BKWLang.Translate(this);
    FillDeviationGrid();
    return TRUE;
}

void DIMeasSingleList::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_IMEAS_MAKE_VECTORS, m_bMakeVectors);
}

bool DIMeasSingleList::GetMakeVectors()
{
    UpdateData(TRUE);
    return m_bMakeVectors != 0;
}

void DIMeasSingleList::FillDeviationGrid()
{
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_IMEAS_DEVIATIONS));
    if (!list)
        return;
    Vector deviation;
    double total = 0.0, offset = 0.0, tolerance = 0.0;
    const bool hasResult = m_pWizard->GetResult(deviation, total, offset, tolerance);
    Vector working;
    if (hasResult)
        m_pWizard->GetDoc()->ToWorkingRot(deviation, working);
    const char* labels[] = {"X", "Y", "Z", "Total", "Analysis Offset"};
    const double values[] = {working.x, working.y, working.z, total, offset};
    list->ResetContent();
    list->AddString(BKWLang.Get("Deviations"));
    for (int row = 0; row < 5; ++row) {
        CString text = BKWLang.Get(labels[row]) + "\t";
        if (hasResult) {
            CString value;
            value.Format("%.4f", values[row]);
            text += value;
        }
        list->AddString(text);
    }
    const bool outOfTolerance = hasResult && tolerance > 0.0 && std::fabs(total) > tolerance;
    list->SetCurSel(outOfTolerance ? kTotal : -1);
}

void DIMeasSingleList::OnCancel()
{
    DestroyWindow();
}

void DIMeasSingleList::PostNcDestroy()
{
    delete this;
}
