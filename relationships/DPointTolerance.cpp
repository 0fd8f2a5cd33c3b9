/*
 * Edits a point's tolerance on working copies, m_frame and m_tolerance, while adding and deleting
 * go straight to the wrapper. Three flags record what has happened since opening: OnOK uses them
 * to decide whether to store the copies, and OnCancel uses m_bAdded to undo an addition. Deleting
 * resets the copies and the flags together, which brings the dialog back to its empty state.
 */
#include "relationships/DPointTolerance.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "gdt/PointToleranceWrapper.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration pointToleranceDialog([] {
    return platform::DialogTemplate(DPointTolerance::IDD, "Point Tolerance", CRect(0, 0, 220, 150))
        .Button(IDC_PTOL_ADD, "Add")
        .Button(IDC_PTOL_DELETE, "Delete")
        .Group("Properties", IDC_PTOL_PROPERTIES)
        .Group("Relative to Frame:", IDC_PTOL_RELATIVE)
        .Static(IDC_PTOL_FRAME_NAME, "")
        .Button(IDC_PTOL_PICK_FRAME, "Pick Frame")
        .Button(IDC_PTOL_ACTIVE_FRAME, "Use Active Frame")
        .EndGroup()
        .Button(IDC_PTOL_TOLERANCE, "Tolerance")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// The group boxes are listed along with their contents, because enabling a group box does not
// enable the controls drawn inside it.
constexpr int kPropertyControls[] = {IDC_PTOL_PROPERTIES,  IDC_PTOL_RELATIVE,     IDC_PTOL_FRAME_NAME,
                                     IDC_PTOL_PICK_FRAME, IDC_PTOL_ACTIVE_FRAME, IDC_PTOL_TOLERANCE};
} // namespace

DPointTolerance::DPointTolerance(CTDoc& doc, PointToleranceWrapper& wrapper, CWnd* parent)
    : CDialog(IDD, parent), m_doc(doc), m_wrapper(wrapper)
{
    m_frame.Invalidate();
}

BOOL DPointTolerance::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    const bool has = m_wrapper.HasTolerance();
    EnableProperties(has);
    if (has)
        m_wrapper.GetTolerance(m_frame, m_tolerance);
    ShowFrameName();
    GetDlgItem(IDC_PTOL_ADD)->EnableWindow(!has);
    GetDlgItem(IDC_PTOL_DELETE)->EnableWindow(has);
    return TRUE;
}

BOOL DPointTolerance::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_PTOL_ADD:
        OnAdd();
        return TRUE;
    case IDC_PTOL_DELETE:
        OnDelete();
        return TRUE;
    // A failed or empty pick keeps the present frame; otherwise the first picked object is taken.
    case IDC_PTOL_PICK_FRAME: {
        BKWObArray<BlobRef> picked;
        picked.Add(new BlobRef(m_doc.GetWorkingFrameRef()));
        if (m_doc.PickObjects(RUNTIME_CLASS(Frame), picked, true) && picked.GetSize() > 0)
            ChooseFrame(picked[0]);
        return TRUE;
    }
    case IDC_PTOL_ACTIVE_FRAME:
        ChooseFrame(m_doc.GetWorkingFrameRef());
        return TRUE;
    case IDC_PTOL_TOLERANCE:
        // An added tolerance needs no edit flag, since m_bAdded already makes OnOK store it.
        if (!m_bAdded)
            m_bToleranceEdited = true;
        m_tolerance.Edit();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void DPointTolerance::OnAdd()
{
    // Keeps m_bAdded false for a tolerance that already existed; otherwise Cancel would delete it.
    if (m_wrapper.HasTolerance())
        return;
    m_bAdded = true;
    EnableProperties(true);
    m_wrapper.CreateTolerance();
    GetDlgItem(IDC_PTOL_DELETE)->EnableWindow(TRUE);
}

void DPointTolerance::OnDelete()
{
    m_wrapper.DeleteTolerance();
    EnableProperties(false);
    m_tolerance = VectorTolerance();
    m_frame.Invalidate();
    ShowFrameName();
    // With m_bAdded cleared, Cancel does not delete a second time. With all three cleared, OK
    // writes nothing back, so the deletion stands.
    m_bAdded = m_bFrameChosen = m_bToleranceEdited = false;
    GetDlgItem(IDC_PTOL_DELETE)->EnableWindow(FALSE);
    GetDlgItem(IDC_PTOL_ADD)->EnableWindow(TRUE);
}

void DPointTolerance::ChooseFrame(const BlobRef& frame)
{
    m_frame = frame;
    m_bFrameChosen = true;
    ShowFrameName();
}

void DPointTolerance::OnOK()
{
    // Yes leaves through OnCancel, which removes the added tolerance; No keeps the dialog open so
    // that a frame can still be chosen.
    if (m_bAdded && !m_bFrameChosen) {
        if (AfxMessageBox(BKWLang.Get("No Frame Selected.  Exit without saving?"), MB_ICONERROR | MB_YESNO) == IDYES)
            OnCancel();
        return;
    }
    // Pressing OK on an existing tolerance without changes leaves all three flags false, so
    // nothing is stored.
    if (m_bAdded || m_bFrameChosen || m_bToleranceEdited)
        m_wrapper.SetTolerance(m_frame, m_tolerance);
    EndDialog(IDOK);
}

void DPointTolerance::OnCancel()
{
    if (m_bAdded)
        m_wrapper.DeleteTolerance();
    EndDialog(IDCANCEL);
}

void DPointTolerance::EnableProperties(bool enable)
{
    for (int id : kPropertyControls)
        GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
}

void DPointTolerance::ShowFrameName()
{
    // A reference may be set and still not be valid in the database. Both tests come before
    // GetBlob, and a frame that fails either shows the prompt text.
    Blob* frame = m_frame.IsValid() && m_doc.GetDatabase().IsValidBlobRef(m_frame) ? m_doc.GetDatabase().GetBlob(m_frame)
                                                                                    : nullptr;
    SetDlgItemText(IDC_PTOL_FRAME_NAME, frame ? frame->GetName() : BKWLang.Get("Please Specify Frame"));
}
