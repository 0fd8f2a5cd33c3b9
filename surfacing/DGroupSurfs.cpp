#include "surfacing/DGroupSurfs.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
using GroupDialog = DGroupSurfs;

const platform::DialogRegistration groupSurfsDialog([] {
    return platform::DialogTemplate(GroupDialog::IDD, "Group Surfaces", CRect(0, 0, 180, 110))
        .Check(GroupDialog::kHideSources, "Hide Original Surfaces")
        .Check(GroupDialog::kSewFaces, "Sew Faces Together")
        .Static(int(GroupDialog::kCountText), "")
        .Static(-1, "Sewing Tolerance")
        .Edit(GroupDialog::kTolerance)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DGroupSurfs::DGroupSurfs(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DGroupSurfs::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DGroupSurfs::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, int(kHideSources), m_hideSources);
    DDX_Check(dx, int(kSewFaces), m_sewFaces);
    DDX_Text(dx, int(kCountText), m_countText);
    DDX_TextDouble(dx, int(kTolerance), m_tolerance);
    DDV_MinMaxDouble(dx, m_tolerance, 1e-9, 100000.0);
}
