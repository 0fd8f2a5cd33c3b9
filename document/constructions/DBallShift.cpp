#include "document/constructions/DBallShift.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "res/resource.h"

namespace
{
platform::DialogTemplate Compensation(UINT id, const char* caption, const char* question, const char* shift)
{
    return platform::DialogTemplate(id, caption, CRect(0, 0, 180, 100))
        .Group(question)
        .Radio(IDC_BALL_SHIFT_INSIDE, "Inside")
        .Radio(IDC_BALL_SHIFT_OUTSIDE, "Outside")
        .EndGroup()
        .Static(IDC_BALL_SHIFT_TEXT, "")
        .Static(-1, "Target Offset:")
        .Edit(IDC_BALL_SHIFT_OFFSET)
        .DefButton(IDOK, shift)
        .Button(IDCANCEL, "No Shift");
}

const platform::DialogRegistration ballShiftDialog([] {
    return Compensation(IDD_BALL_SHIFT, "Target Compensation", "How was the object measured?", "Shift Radius");
});
const platform::DialogRegistration circleBallShiftDialog([] {
    return Compensation(IDD_CIRCLE_BALL_SHIFT, "Circle Target Compensation", "How was the circle measured?",
                        "Shift Circle Radius");
});
} // namespace

DBallShift::DBallShift(bool circle, CWnd* parent) : CDialog(circle ? IDD_CIRCLE_BALL_SHIFT : IDD_BALL_SHIFT, parent) {}

BOOL DBallShift::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DBallShift::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_BALL_SHIFT_INSIDE, m_nMeasured);
    DDX_Text(dx, IDC_BALL_SHIFT_TEXT, m_strText);
    DDX_TextDouble(dx, IDC_BALL_SHIFT_OFFSET, m_dOffset);
}
