#include "document/constructions/DConstructTarget.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration constructTargetDialog([] {
    return platform::DialogTemplate(DConstructTarget::IDD, "Construct New Point", CRect(0, 0, 200, 130))
        .Static(-1, "Collection:")
        .Combo(IDC_CONSTRUCT_COLLECTION, CBS_DROPDOWN | CBS_SORT)
        .Static(-1, "Group:")
        .Combo(IDC_CONSTRUCT_GROUP, CBS_DROPDOWN | CBS_SORT)
        .Static(-1, "Point Name:")
        .Edit(IDC_CONSTRUCT_POINT_NAME)
        .Static(-1, "X:")
        .Edit(IDC_CONSTRUCT_X)
        .Static(-1, "Y:")
        .Edit(IDC_CONSTRUCT_Y)
        .Static(-1, "Z:")
        .Edit(IDC_CONSTRUCT_Z)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DConstructTarget::DConstructTarget(CTDoc& document, CWnd* parent)
    : PointEntryDialog(IDD, document, {IDC_CONSTRUCT_COLLECTION, IDC_CONSTRUCT_GROUP, "DConstructTarget"}, parent)
{
}

BOOL DConstructTarget::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ChooseStartingCollection();
    UpdateData(FALSE);
    return TRUE;
}

void DConstructTarget::DoDataExchange(CDataExchange* dx)
{
    PointEntryDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CONSTRUCT_POINT_NAME, m_strName);
    Vector working;
    if (!dx->m_bSaveAndValidate)
        m_document.ToWorking(m_position, working);
    DDX_TextDouble(dx, IDC_CONSTRUCT_X, working.x);
    DDX_TextDouble(dx, IDC_CONSTRUCT_Y, working.y);
    DDX_TextDouble(dx, IDC_CONSTRUCT_Z, working.z);
    if (dx->m_bSaveAndValidate)
        m_document.FromWorking(working, m_position);
}

void DConstructTarget::OnOK()
{
    if (UpdateData(TRUE) && AddPoint(Checks::Ask, m_position))
        EndDialog(IDOK);
}
