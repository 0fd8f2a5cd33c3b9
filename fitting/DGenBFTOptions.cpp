/*
 * Collects six check box states in public members that the caller presets and reads afterwards.
 * Beyond that exchange, the code enables or disables the scale box at start-up and answers the two
 * "?" buttons with translated explanations, leaving the dialog open.
 */
#include "fitting/DGenBFTOptions.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration optionsDialog([] {
    return platform::DialogTemplate(DGenBFTOptions::IDD, "Best Fit Options", CRect(0, 0, 220, 150))
        .Group("Apply Transformation")
        .Check(IDC_BFT_MOVE_GROUP, "Move the corresponding group")
        .Check(IDC_BFT_MOVE_OBJECTS, "Move Objects")
        .Check(IDC_BFT_MOVE_INSTRUMENTS, "Move Instruments")
        .Check(IDC_BFT_ADJUST_SCALE, "Adjust Instrument Scale Factor")
        .EndGroup()
        .Group("Represent Transformation")
        .Check(IDC_BFT_COPY_WORKING_FRAME, "Move a copy of the working frame")
        .Button(IDC_BFT_COPY_HELP, "?")
        .Check(IDC_BFT_ALTERNATE_FRAME, "Create alternate reference frame")
        .Button(IDC_BFT_ALTERNATE_HELP, "?")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// Translated texts joined with line breaks.
CString Lines(std::initializer_list<const char*> texts)
{
    // Each text is looked up separately, so every line of a message is its own translation key and
    // must match it exactly. The break goes in front of a text only once something has been
    // joined: "a", "b" gives "a\nb", with no break at either end.
    CString joined;
    for (const char* text : texts) {
        if (!joined.IsEmpty())
            joined += "\n";
        joined += BKWLang.Get(text);
    }
    return joined;
}
} // namespace

DGenBFTOptions::DGenBFTOptions(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DGenBFTOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Read once here, so the caller has to set m_scaleAdjustmentAllowed before the dialog opens.
    // Disabling the box does not clear m_adjustInstrumentScale; a preset 1 stays 1.
    if (CWnd* adjust = GetDlgItem(IDC_BFT_ADJUST_SCALE))
        adjust->EnableWindow(m_scaleAdjustmentAllowed);
    return TRUE;
}

void DGenBFTOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_BFT_MOVE_GROUP, m_moveGroup);
    DDX_Check(dx, IDC_BFT_MOVE_OBJECTS, m_moveObjects);
    DDX_Check(dx, IDC_BFT_MOVE_INSTRUMENTS, m_moveInstruments);
    DDX_Check(dx, IDC_BFT_ADJUST_SCALE, m_adjustInstrumentScale);
    DDX_Check(dx, IDC_BFT_COPY_WORKING_FRAME, m_copyWorkingFrame);
    DDX_Check(dx, IDC_BFT_ALTERNATE_FRAME, m_alternateFrame);
}

BOOL DGenBFTOptions::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_BFT_COPY_HELP:
        AfxMessageBox(Lines({"This option transforms a copy of the working frame along with any objects or instruments.",
                             "Use this option to maintain a frame which reports the original coordinate values before",
                             "the transformation."}),
                      MB_OK);
        return TRUE;
    case IDC_BFT_ALTERNATE_HELP:
        // For example, if the fit moves points by +10 in X, the inverse puts the new frame at -10.
        // A point left at X = 5 then reads 15 in that frame, the same value it would have had
        // after the move.
        AfxMessageBox(
            Lines({"This option creates an alternate reference frame by copying the working frame and transforming",
                   "it by the INVERSE of the computed transformation.  This results in a frame that, when set to working,",
                   "provides the transformed values of the CORRESPONDING points if they were not moved.",
                   "This option is normally used when NOTHING is moved.  Instead, this option creates a frame that",
                   "may be used to show the results of the transformation without moving any of the entities."}),
            MB_OK);
        return TRUE;
    // OK, Cancel and the check boxes are left to the base class.
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}
