#include "surfacing/DPointsFromSurfaceArcs.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
using HoleDialog = DPointsFromSurfaceArcs;

const platform::DialogRegistration pointsFromSurfaceArcsDialog([] {
    return platform::DialogTemplate(HoleDialog::IDD, "Points from Surface Holes", CRect(0, 0, 180, 120))
        .Static(int(HoleDialog::kOutputGroupLabel), "Output Group: ")
        .Edit(HoleDialog::kOutputGroup)
        .Static(-1, "Min Dia: ")
        .Edit(HoleDialog::kMinDiameter)
        .Static(-1, "Max Dia: ")
        .Edit(HoleDialog::kMaxDiameter)
        .Static(-1, "Check Tolerance: ")
        .Edit(HoleDialog::kTolerance)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DPointsFromSurfaceArcs::DPointsFromSurfaceArcs(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DPointsFromSurfaceArcs::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (m_circlesMode == 1) {
        for (UINT id : {kOutputGroup, kOutputGroupLabel})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(SW_HIDE);
        SetWindowText(BKWLang.Get("Circles from Surface Holes"));
    }
    return TRUE;
}

void DPointsFromSurfaceArcs::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kOutputGroup, m_outputGroup);
    DDX_TextDouble(dx, kMinDiameter, m_minDiameter);
    DDX_TextDouble(dx, kMaxDiameter, m_maxDiameter);
    DDX_TextDouble(dx, kTolerance, m_tolerance);
}
