#include "relationships/DFrameOfReferenceWrapper.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/FrameOfReferenceWrapper.h"

namespace
{
const platform::DialogRegistration frameOfReferenceDialog([] {
    return platform::DialogTemplate(DFrameOfReferenceWrapper::IDD, "Frame of Reference", CRect(0, 0, 200, 90))
        .Radio(IDC_FOR_WORKING_FRAME, "Use working frame")
        .Radio(IDC_FOR_OTHER_FRAME, "Use another frame")
        .Button(IDC_FOR_PICK, "Pick")
        .Static(IDC_FOR_FRAME_NAME, "")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DFrameOfReferenceWrapper::DFrameOfReferenceWrapper(CTDoc& doc, FrameOfReferenceWrapper& edited, CWnd* parent)
    : CDialog(IDD, parent), m_doc(doc), m_edited(edited)
{
    m_frame.Invalidate();
}

BOOL DFrameOfReferenceWrapper::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_choice = m_edited.UsesWorkingFrame() ? 0 : 1;
    if (m_choice == 1)
        m_frame = m_edited.GetFrameRef(m_doc);
    UpdateData(FALSE);
    ShowFrameName();
    return TRUE;
}

void DFrameOfReferenceWrapper::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_FOR_WORKING_FRAME, m_choice);
    DDX_Control(dx, IDC_FOR_FRAME_NAME, m_frameName);
}

BOOL DFrameOfReferenceWrapper::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != IDC_FOR_PICK)
        return CDialog::OnCommand(wParam, lParam);
    UpdateData(TRUE);
    BKWObArray<BlobRef> picked;
    if (IsValidFrame())
        picked.Add(new BlobRef(m_frame));
    // The choice keeps its setting: a picked frame counts only with "Use another frame".
    if (m_doc.PickObjects(RUNTIME_CLASS(Frame), picked, true) && picked.GetSize() > 0)
        m_frame = picked[0];
    ShowFrameName();
    return TRUE;
}

void DFrameOfReferenceWrapper::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_choice == 1 && !IsValidFrame()) {
        m_frameName.SetWindowText("");
        AfxMessageBox(BKWLang.Get("Invalid Frame Selection"), MB_OK);
        return;
    }
    if (m_choice == 1)
        m_edited.SetFrameRef(m_frame);
    else
        m_edited.UseWorkingFrame();
    EndDialog(IDOK);
}

bool DFrameOfReferenceWrapper::IsValidFrame() const
{
    return m_frame.IsValid() && dynamic_cast<Frame*>(m_doc.GetDatabase().GetBlob(m_frame)) != nullptr;
}

void DFrameOfReferenceWrapper::ShowFrameName()
{
    Blob* frame = IsValidFrame() ? m_doc.GetDatabase().GetBlob(m_frame) : nullptr;
    m_frameName.SetWindowText(frame ? frame->GetFullName() : CString());
}
