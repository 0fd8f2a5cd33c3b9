// The document's streamlined automatic measurement: one modeless walk through a group's points.
#include "document/CTDoc.h"

#include "instruments/dialogs/DStreamAutoMeas.h"
#include "olmarek/ui/DlgFontCode.h"

// Returns the shown dialog, or null when its window could not be created. m_pStreamAutoMeas is set
// only after success, so a failed start leaves its earlier value and never a pointer to the
// deleted dialog.
DStreamAutoMeas* CTDoc::StartStreamAutoMeasure(const InstrumentRef& instrument, const BlobRef& group,
                                               const CString& measuredGroup, int stepIndex, Collection* collection)
{
    auto* dialog = new DStreamAutoMeas(*this, instrument, group, measuredGroup, stepIndex, collection);
    if (!DlgFontCode::PreModelessWithFont(dialog, DStreamAutoMeas::IDD)) {
        delete dialog;
        return nullptr;
    }
    dialog->ShowWindow(SW_SHOW);
    m_pStreamAutoMeas = dialog;
    return dialog;
}
