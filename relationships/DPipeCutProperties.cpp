#include "relationships/DPipeCutProperties.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/PipeSegment.h"

namespace
{
const platform::DialogRegistration pipeCutPropertiesDialog([] {
    return platform::DialogTemplate(DPipeCutProperties::IDD, "Pipe Cut Properties", CRect(0, 0, 240, 170))
        .Group("Proposed Cut")
        .Static(IDC_PIPE_PROPOSAL_TEXT, "")
        .Button(IDC_PIPE_MAKE_PROPOSED_CUT, "Make Proposed Cut")
        .EndGroup()
        .Group("Cut")
        .Static(IDC_PIPE_CUT_TEXT, "")
        .Check(IDC_PIPE_CUT_ACTIVE, "Cut Active")
        .EndGroup()
        .Group("Machine alignment (output)")
        .Button(IDC_PIPE_CREATE_FRAME_ON_CUT, "Create Frame on CUT")
        .EndGroup()
        .Group("Apply actual CUT to relationship (input)")
        .Button(IDC_PIPE_FORCE_CUT_TO_FRAME, "Force CUT to Frame")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Done");
});
} // namespace

DPipeCutProperties::DPipeCutProperties(PipeSegment& segment, CWnd* parent) : CDialog(IDD, parent), m_segment(segment)
{
}

BOOL DPipeCutProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->ShowWindow(SW_HIDE);
    UpdateTexts();
    return TRUE;
}

BOOL DPipeCutProperties::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_PIPE_MAKE_PROPOSED_CUT:
        MakeProposedCut();
        return TRUE;
    case IDC_PIPE_CUT_ACTIVE:
        ToggleCutActive();
        return TRUE;
    case IDC_PIPE_CREATE_FRAME_ON_CUT:
        CreateFrameOnCut();
        return TRUE;
    case IDC_PIPE_FORCE_CUT_TO_FRAME:
        ForceCutToFrame();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void DPipeCutProperties::UpdateTexts()
{
    if (m_segment.m_cutApplied) {
        SetDlgItemText(IDC_PIPE_PROPOSAL_TEXT, "None");
        CheckDlgButton(IDC_PIPE_CUT_ACTIVE, BST_CHECKED);
        SetDlgItemText(IDC_PIPE_CUT_TEXT, "Cut applied to pipe.");
        return;
    }
    CheckDlgButton(IDC_PIPE_CUT_ACTIVE, BST_UNCHECKED);
    SetDlgItemText(IDC_PIPE_CUT_TEXT, "Pipe is not cut.");
    SetDlgItemText(IDC_PIPE_PROPOSAL_TEXT, m_segment.m_proposalValid ? "Valid proposed cut!" : "None available.");
}

void DPipeCutProperties::RefreshJob()
{
    if (CTDoc* doc = m_segment.GetDocument())
        doc->UpdateTreeAndView();
}

void DPipeCutProperties::MakeProposedCut()
{
    m_segment.ApplyProposedCut();
    UpdateTexts();
    RefreshJob();
}

void DPipeCutProperties::ToggleCutActive()
{
    if (!m_segment.m_cutApplied) {
        AfxMessageBox("You must apply a proposed cut, or create one from a frame.", MB_OK);
    } else if (AfxMessageBox("Do you really want to remove the cut?", MB_YESNO) == IDYES) {
        m_segment.RemoveCut();
        RefreshJob();
    }
    // The box shows the cut state again, whatever was answered.
    UpdateTexts();
}

void DPipeCutProperties::CreateFrameOnCut()
{
    if (!m_segment.m_cutApplied) {
        AfxMessageBox(BKWLang.Get("Pipe is not cut yet."), MB_OK);
        return;
    }
    CTDoc* doc = m_segment.GetDocument();
    if (!doc)
        return;
    const Transform cut = m_segment.GetObjectTransform() * m_segment.m_appliedCut;
    CString name;
    name.Format("CUT: %s", m_segment.GetObjectName().GetString());
    CString entry;
    entry.Format("Frame created to represent CUT.  '%s'", name.GetString());
    doc->AddLogEntry(entry, LogEntry::eDataChange);
    doc->AddFrame(cut, name, 1, nullptr, 1, doc->GetDatabase().GetActiveCollection());
}

void DPipeCutProperties::ForceCutToFrame()
{
    CTDoc* doc = m_segment.GetDocument();
    if (!doc)
        return;
    BKWObArray<BlobRef> frames;
    if (!doc->PickObjects(RUNTIME_CLASS(Frame), frames, true) || frames.GetSize() < 1)
        return;
    Blob* frame = doc->GetDatabase().GetBlob(*frames.GetAt(0));
    if (!frame)
        return;
    CString question;
    question.Format("Set Cut to transform of '%s'\nAre you sure?", frame->GetFullName().GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    m_segment.ApplyFrameCut(frame->GetTransform());
    RefreshJob();
    UpdateTexts();
}
