#include "olmarek/ui/DGetVector.h"

#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

using namespace olmarek;

namespace
{
const platform::DialogRegistration getVectorDialog([] {
    return platform::DialogTemplate(IDD_GET_VECTOR, "Enter Point", CRect(0, 0, 200, 110))
        .Static(IDC_STATIC, "X")
        .Edit(IDC_VECTOR_X)
        .Static(IDC_STATIC, "Y")
        .Edit(IDC_VECTOR_Y)
        .Static(IDC_STATIC, "Z")
        .Edit(IDC_VECTOR_Z)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DGetVector::DGetVector() : CDialog(IDD_GET_VECTOR) {}

void DGetVector::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_VECTOR_X, m_value.x);
    DDX_Text(dx, IDC_VECTOR_Y, m_value.y);
    DDX_Text(dx, IDC_VECTOR_Z, m_value.z);
}

bool DGetVector::AskPoint(const Transform& frame, double scale, Vector& point)
{
    DGetVector dialog;
    if (dialog.DoModal() != IDOK)
        return false;
    point = frame * (dialog.m_value * scale);
    return true;
}
