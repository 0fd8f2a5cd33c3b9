// A step's properties edited in their dialog.
#include "olmarek/ui/DlgFontCode.h"
#include "plans/MPStep.h"
#include "plans/editor/DStepProperties.h"

void MPStep::EditProperties()
{
    DStepProperties dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DStepProperties::IDD);
    dialog.DoModal();
    // The dialog reads its edits back only on OK, so after Cancel these are the step's own texts.
    m_title = dialog.m_title;
    m_comment = dialog.m_comment;
}
