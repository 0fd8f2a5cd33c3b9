/*
 * Shows two pipe segments side by side and passes each button press to the editor of the segment
 * or relationship it belongs to. OnCommand picks the target, lets it edit itself, then has
 * UpdateTexts read the texts back and RefreshJob redraw the job. The dialog keeps no copy of the
 * pipe data, so there is nothing to apply on closing.
 */
#include "relationships/DRelPipeToPipe.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/PipeSegment.h"
#include "relationships/RelPipeToPipe.h"

namespace
{
const platform::DialogRegistration pipeToPipeDialog([] {
    // The one closing button carries IDCANCEL because the edits are already in the segments,
    // leaving nothing to confirm.
    return platform::DialogTemplate(DRelPipeToPipe::IDD, "Pipe to Pipe Relationship", CRect(0, 0, 300, 220))
        .Group("Pipe 1")
        .Static(IDC_PIPE_OBJECT_1, "")
        .EndGroup()
        .Group("Pipe Characteristics")
        .Static(IDC_PIPE_DIMENSIONS_1, "")
        .Button(IDC_PIPE_EDIT_DIMENSIONS_1, "Edit")
        .EndGroup()
        .Group("Cut")
        .Static(IDC_PIPE_CUT_STATUS_1, "")
        .Button(IDC_PIPE_EDIT_CUT_1, "Edit")
        .EndGroup()
        .Group("Pipe2")
        .Static(IDC_PIPE_OBJECT_2, "")
        .EndGroup()
        .Group("Pipe Characteristics")
        .Static(IDC_PIPE_DIMENSIONS_2, "")
        .Button(IDC_PIPE_EDIT_DIMENSIONS_2, "Edit")
        .EndGroup()
        .Group("Cut")
        .Static(IDC_PIPE_CUT_STATUS_2, "")
        .Button(IDC_PIPE_EDIT_CUT_2, "Edit")
        .EndGroup()
        .Button(IDC_PIPE_WEIGHTING_FACTORS, "Weighting Factors")
        .DefButton(IDCANCEL, "Done");
});
} // namespace

// All three objects are held by reference and must outlive the dialog.
DRelPipeToPipe::DRelPipeToPipe(RelPipeToPipe& relationship, PipeSegment& first, PipeSegment& second, CWnd* parent)
    : CDialog(IDD, parent), m_relationship(relationship), m_first(first), m_second(second)
{
}

BOOL DRelPipeToPipe::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The captions are written only here; UpdateTexts does not refresh them after an edit.
    SetDlgItemText(IDC_PIPE_OBJECT_1, m_firstCaption);
    SetDlgItemText(IDC_PIPE_OBJECT_2, m_secondCaption);
    UpdateTexts();
    return TRUE;
}

BOOL DRelPipeToPipe::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_PIPE_EDIT_DIMENSIONS_1:
    case IDC_PIPE_EDIT_DIMENSIONS_2: {
        // Both buttons share this body, and the control id in the low word selects the segment.
        PipeSegment& segment = LOWORD(wParam) == IDC_PIPE_EDIT_DIMENSIONS_1 ? m_first : m_second;
        // A false result skips the texts and the job update alike.
        if (segment.EditDimensions()) {
            UpdateTexts();
            RefreshJob();
        }
        return TRUE;
    }
    case IDC_PIPE_EDIT_CUT_1:
    case IDC_PIPE_EDIT_CUT_2:
        (LOWORD(wParam) == IDC_PIPE_EDIT_CUT_1 ? m_first : m_second).EditCut();
        // The cut editor's outcome is not consulted, so texts and job are refreshed after every
        // call.
        UpdateTexts();
        RefreshJob();
        return TRUE;
    case IDC_PIPE_WEIGHTING_FACTORS:
        m_relationship.EditWeights();
        // The weights appear nowhere in this dialog, so only the job needs updating.
        RefreshJob();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void DRelPipeToPipe::UpdateTexts()
{
    SetDlgItemText(IDC_PIPE_DIMENSIONS_1, m_first.GetDimensionsText());
    SetDlgItemText(IDC_PIPE_DIMENSIONS_2, m_second.GetDimensionsText());
    SetDlgItemText(IDC_PIPE_CUT_STATUS_1, m_first.GetCutStatusText());
    SetDlgItemText(IDC_PIPE_CUT_STATUS_2, m_second.GetCutStatusText());
}

void DRelPipeToPipe::RefreshJob()
{
    // A relationship without a document has no tree or view to update.
    if (CTDoc* doc = m_relationship.GetDocument())
        doc->UpdateTreeAndView();
}
