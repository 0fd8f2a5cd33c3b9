/*
 * Runs the caller's GeomFit from a modal dialog and shows its residuals and statistics after each
 * run. PopDialogModal stores the options, OnInitDialog fills the controls and may run the first
 * fit, and the buttons then go through RefitAndShow. Tolerance, profile and left-out points are
 * changed directly in the GeomFit, and no copy is kept here to go back to on Cancel. The fit and
 * the profile list are held as plain pointers and must outlive the dialog.
 */
#include "tessagar/DBaseFitDlg.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"
#include "tessagar/GFitProfileWrapper.h"
#include "tessagar/GeomFit.h"

#include <cstdlib>

namespace
{

const platform::DialogTemplate& FitDialogTemplate()
{
    static const platform::DialogTemplate dialog =
        platform::DialogTemplate(0, "Geometry Fit", CRect(0, 0, 320, 260))
            .Static(-1, "Profile:")
            .Combo(DBaseFitDlg::IDC_FIT_PROFILE)
            .Static(-1, "Tolerance (negative: none):")
            .Edit(DBaseFitDlg::IDC_FIT_TOLERANCE)
            .Button(DBaseFitDlg::IDC_FIT_RUN, "Fit")
            .Button(DBaseFitDlg::IDC_FIT_IGNORE_OOT, "Ignore Out of Tolerance")
            .Button(DBaseFitDlg::IDC_FIT_USE_ALL, "Use All Points")
            .List(DBaseFitDlg::IDC_FIT_POINTS)
            .Static(DBaseFitDlg::IDC_FIT_STATS, "")
            .DefButton(IDOK, "Accept")
            .Button(IDCANCEL, "Cancel");
    return dialog;
}

} // namespace

DBaseFitDlg::DBaseFitDlg(GeomFit* fit, GFitProfileWrapper* profiles, CWnd* parent)
    : m_fit(fit), m_profiles(profiles)
{
    m_pParentWnd = parent;
}

int DBaseFitDlg::Fit()
{
    // m_restoreAll starts at 1, so the first fit through this object asks for all points.
    const int fitted = m_fit->Fit(m_restoreAll, nullptr);
    // Points left out stay out for the next fit until every point is taken back.
    m_restoreAll = 0;
    return fitted;
}

void DBaseFitDlg::IgnoreAllOOT()
{
    m_fit->IgnoreOutOfTolerance();
}

int DBaseFitDlg::PopDialogModal(bool fitImmediately, double tolerance)
{
    // Kept for OnInitDialog, because the controls exist only while DoModal runs. The tolerance is
    // set beforehand so that the first fit uses it and the edit box shows it.
    m_fitImmediately = fitImmediately;
    m_fit->SetTolerance(tolerance);
    InitModalIndirect(FitDialogTemplate(), m_pParentWnd);
    return DoModal() == IDOK ? 1 : 0;
}

BOOL DBaseFitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FIT_PROFILE))) {
        const BKWObArray<GFitProfile>& profiles = m_profiles->GetProfiles();
        // Only profiles of the fit's own kind are listed, so a row number is not a profile index:
        // for kinds plane, cylinder, cylinder, a cylinder fit shows the third profile as its
        // second row. ApplyChosenProfile therefore looks profiles up by name.
        for (unsigned long i = 0; i < profiles.GetSize(); ++i)
            if (profiles[i].m_nGeometryKind == m_fit->Getfp()->m_nGeometryKind) {
                const int at = combo->AddString(profiles[i].m_strName);
                if (profiles[i].m_strName == m_fit->Getfp()->m_strName)
                    combo->SetCurSel(at);
            }
    }
    CString tolerance;
    tolerance.Format("%g", m_fit->GetTolerance());
    SetDlgItemText(IDC_FIT_TOLERANCE, tolerance);
    if (m_fitImmediately)
        Fit();
    ShowResults();
    return TRUE;
}

BOOL DBaseFitDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(DWORD(wParam)) == BN_CLICKED) {
        switch (LOWORD(DWORD(wParam))) {
        case IDC_FIT_RUN:
            ReadTolerance();
            ApplyChosenProfile();
            RefitAndShow(0);
            return TRUE;
        // The tolerance is read first because it decides which points are left out. The refit
        // passes 0, since 1 would take them all back.
        case IDC_FIT_IGNORE_OOT:
            ReadTolerance();
            IgnoreAllOOT();
            RefitAndShow(0);
            return TRUE;
        // Neither the tolerance box nor the profile choice is read here; edits to them wait for
        // another button.
        case IDC_FIT_USE_ALL:
            RefitAndShow(1);
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DBaseFitDlg::OnOK()
{
    // Keeping the dialog open without a shape is what lets PopDialogModal's 1 stand for an
    // accepted shape.
    if (!m_fit->GetGeometry()) {
        AfxMessageBox(BKWLang.Get("The fit has not produced a shape yet."), MB_OK);
        return;
    }
    CDialog::OnOK();
}

void DBaseFitDlg::ReadTolerance()
{
    CString text;
    GetDlgItemText(IDC_FIT_TOLERANCE, text);
    char* end = nullptr;
    // strtod leaves end at the start of the text when it finds no number, so an empty box or "abc"
    // keeps the old tolerance, while "0.5 mm" sets 0.5.
    const double tolerance = std::strtod(text.GetString(), &end);
    if (end != text.GetString())
        m_fit->SetTolerance(tolerance);
}

void DBaseFitDlg::ApplyChosenProfile()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FIT_PROFILE));
    if (!combo || combo->GetCurSel() < 0)
        return;
    CString name;
    combo->GetLBText(combo->GetCurSel(), name);
    m_profiles->SetProfileFromName(name, m_fit);
}

void DBaseFitDlg::RefitAndShow(int restoreAll)
{
    m_restoreAll = restoreAll;
    Fit();
    ShowResults();
}

void DBaseFitDlg::ShowResults()
{
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_FIT_POINTS))) {
        list->ResetContent();
        CStringArray lines;
        m_fit->ReportPointResults(&lines);
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            list->AddString(lines[i]);
    }
    CStringArray stats;
    m_fit->ReportStats(&stats);
    if (!m_fit->GetGeometry())
        stats.Add(m_fit->GetFailureReason());
    CString text;
    // The break goes before every line but the first, so "A" and "B" become "A\nB" with none
    // trailing.
    for (INT_PTR i = 0; i < stats.GetSize(); ++i)
        text += (i ? "\n" : "") + stats[i];
    SetDlgItemText(IDC_FIT_STATS, text);
}
