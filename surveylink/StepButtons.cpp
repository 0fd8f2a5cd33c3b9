/*
 * Passes right clicks to the dialog as steps of minus one.
 */
#include "surveylink/StepButtons.h"

#include "surveylink/CSurveylinkDlg.h"

void GroupInc::HandleRButton()
{
    m_dialog.StepGroupName(-1);
}

void TargInc::HandleRButton()
{
    m_dialog.StepTargetName(-1);
}
