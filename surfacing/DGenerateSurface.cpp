#include "surfacing/DGenerateSurface.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration generateSurfaceDialog([] {
    return platform::DialogTemplate(DGenerateSurface::IDD, "Generate Random Surface", CRect(0, 0, 180, 130))
        .Static(-1, "X Range")
        .Edit(DGenerateSurface::kXRange)
        .Static(-1, "Y Range")
        .Edit(DGenerateSurface::kYRange)
        .Static(-1, "Z Range")
        .Edit(DGenerateSurface::kZRange)
        .Static(-1, "X Points")
        .Edit(DGenerateSurface::kXPoints)
        .Static(-1, "Y Points")
        .Edit(DGenerateSurface::kYPoints)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DGenerateSurface::DGenerateSurface(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DGenerateSurface::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DGenerateSurface::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, kXRange, m_xRange);
    DDX_TextDouble(dx, kYRange, m_yRange);
    DDX_TextDouble(dx, kZRange, m_zRange);
    DDX_Text(dx, kXPoints, m_xPoints);
    DDV_MinMaxInt(dx, m_xPoints, 2, 1000);
    DDX_Text(dx, kYPoints, m_yPoints);
    DDV_MinMaxInt(dx, m_yPoints, 2, 1000);
}
