/*
 * Edits a working copy of the profile's offset settings: Run loads it, the data exchange moves it
 * to and from the controls, and Run writes it back only after OK. The two offset texts are for
 * display only. The profile is held by reference and must outlive the dialog.
 */
#include "tessagar/DGFitInputParams.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "tessagar/GFitProfile.h"

namespace
{
const platform::DialogTemplate& InputParamsTemplate()
{
    static const platform::DialogTemplate dialog =
        platform::DialogTemplate(0, "Fit Input Parameters", CRect(0, 0, 240, 110))
            .Static(-1, "First offsets:")
            .Static(DGFitInputParams::IDC_FIRST_OFFSETS, "")
            .Static(-1, "Second offsets:")
            .Static(DGFitInputParams::IDC_SECOND_OFFSETS, "")
            .Check(DGFitInputParams::IDC_USE_PROFILE_OFFSET, "Use this offset for every point")
            .Edit(DGFitInputParams::IDC_OFFSET)
            .DefButton(IDOK, "OK")
            .Button(IDCANCEL, "Cancel");
    return dialog;
}
} // namespace

DGFitInputParams::DGFitInputParams(GFitProfile& profile, const CString& secondOffsets, const CString& firstOffsets,
                                   CWnd* parent)
    : CDialog(0u, parent), m_profile(profile), m_secondOffsets(secondOffsets), m_firstOffsets(firstOffsets)
{
}

int DGFitInputParams::Run()
{
    // Loaded before DoModal because the controls get their first contents from these members; a
    // second Run thus starts from the profile again, not from abandoned edits.
    m_useProfileOffset = m_profile.m_bUseProfileOffset ? 1 : 0;
    m_offset = m_profile.m_dOffset;
    InitModalIndirect(InputParamsTemplate(), m_pParentWnd);
    if (DoModal() != IDOK)
        return 0;
    m_profile.m_bUseProfileOffset = m_useProfileOffset;
    m_profile.m_dOffset = m_offset;
    return 1;
}

BOOL DGFitInputParams::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(IDC_FIRST_OFFSETS, m_firstOffsets);
    SetDlgItemText(IDC_SECOND_OFFSETS, m_secondOffsets);
    return TRUE;
}

void DGFitInputParams::DoDataExchange(CDataExchange* dx)
{
    // The same calls serve both directions, filling the controls or reading them, as dx tells.
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_USE_PROFILE_OFFSET, m_useProfileOffset);
    DDX_Text(dx, IDC_OFFSET, m_offset);
}
