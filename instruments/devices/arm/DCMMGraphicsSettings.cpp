/*
 * Offers three ways to change an arm's graphical model and leaves the work to the arm. Button
 * clicks arrive in OnCommand and go to one method each, which calls the arm, redraws the view if
 * there is a document and reports a failed solution. The file route does more: it loads joint
 * offset data, logs the file, converts its lengths to job units and only then calibrates.
 */
#include "instruments/devices/arm/DCMMGraphicsSettings.h"

#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "instruments/devices/arm/CMM.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWSerialize.h"
#include "olmarek/packets/VXIPJointOffsetData.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration graphicsSettingsDialog([] {
    return platform::DialogTemplate(DCMMGraphicsSettings::IDD, "Instrument Graphics", CRect(0, 0, 240, 120))
        .Group("Adjust graphical representation (does not affect measurements)")
        .Button(DCMMGraphicsSettings::kRestoreDefault, "Restore default graphical model")
        .Button(DCMMGraphicsSettings::kSolveFromMeasurements, "Solve for graphical model using all measurements in job")
        .Button(DCMMGraphicsSettings::kSolveFromFile, "Solve from .armcaldat file")
        .EndGroup()
        .DefButton(IDCANCEL, "Done");
});

// Pairs of label and pattern divided by bars, with a double bar as the end mark that CFileDialog
// expects.
const char* const kFileFilter = "Arm Cal Data (*.armcaldat)|*.armcaldat|All files|*.*||";

// Only the presence of the option counts; its value is discarded. Without program services the
// answer is false, which hides the file button.
bool ArmCalLogging()
{
    CString unused;
    const ProgramServices* program = ProgramServices::Get();
    return program && program->GetDevOption("ARMCALLOG", unused);
}
} // namespace

BOOL DCMMGraphicsSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (CWnd* fromFile = GetDlgItem(kSolveFromFile))
        fromFile->ShowWindow(ArmCalLogging() ? SW_SHOW : SW_HIDE);
    // The section, the name and the last argument have to match those in OnDestroy, or the stored
    // rectangle is not found again.
    PersistentWnd::RestoreWndRect("windows", "DCMMGraphicsSettings", this, 9);
    return TRUE;
}

void DCMMGraphicsSettings::OnDestroy()
{
    // Saved before the base class handles the message, while the window still exists and has a
    // rectangle.
    PersistentWnd::SaveWndRect("windows", "DCMMGraphicsSettings", this, 9);
    CDialog::OnDestroy();
}

void DCMMGraphicsSettings::RestoreDefault()
{
    m_arm.RestoreDefaultModel();
    if (CTDoc* document = m_arm.GetDocument())
        document->UpdateView();
}

void DCMMGraphicsSettings::SolveFromMeasurements()
{
    bool solved = false;
    {
        // The inner block ends the wait cursor before the failure message can appear.
        CWaitCursor wait;
        solved = m_arm.CalibrateFromStoredMeasurements();
    }
    if (!solved)
        AfxMessageBox(BKWLang.Get("Solution failed.  Try covering more of the workspace."));
    if (CTDoc* document = m_arm.GetDocument())
        document->UpdateView();
}

void DCMMGraphicsSettings::SolveFromFile()
{
    CFileDialog chooser(TRUE, "armcaldat", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kFileFilter, this);
    const CString title = BKWLang.Get("Calibration Data file");
    // The structure holds only a pointer to the text, so title must be a named string that lives
    // until DoModal returns.
    chooser.m_ofn.lpstrTitle = title.GetString();
    if (chooser.DoModal() != IDOK)
        return;
    const CString path = chooser.GetPathName();
    VXIPJointOffsetData data;
    if (BKWSerialize::ReadUsingSerialize(path, &data) != 1) {
        AfxMessageBox(BKWLang.Get("Unable to load armcaldat file."));
        return;
    }
    CString entry;
    entry.Format(BKWLang.Get("Diagnostic file loaded for cal: %s"), path.GetString());
    m_arm.GetLog().AddEntry(entry, LogEntry::eFileEvent);
    CTDoc* document = m_arm.GetDocument();
    // Must come before the two calls below, so that points and calibration both see job units. At
    // a factor of 25.4 a length of 2 becomes 50.8; without a document the data stays as loaded.
    data.Scale(document ? document->InchesToUnitsFactor() : 1.0);
    m_arm.CreateCalibrationPoints(data);
    const bool calibrated = m_arm.CalibrateFromJointOffsetData(data);
    // Redrawn whatever the outcome, because the calibration points were created before the
    // solution was tried, and before the message box, so that the view is current behind it.
    if (document)
        document->UpdateView();
    if (!calibrated)
        AfxMessageBox(BKWLang.Get("Arm calibration failed."));
}

BOOL DCMMGraphicsSettings::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kRestoreDefault:
            RestoreDefault();
            return TRUE;
        case kSolveFromMeasurements:
            SolveFromMeasurements();
            return TRUE;
        case kSolveFromFile:
            SolveFromFile();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}
