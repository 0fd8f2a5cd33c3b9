#include "document/constructions/DConstructTarget.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/constructions/PointEntryChoice.h"
#include "objects/TargetRef.h"
#include "olmarek/Vector.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"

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
    : CDialog(IDD, parent), m_pResult(std::make_unique<TargetRef>()), m_document(document)
{
    MapControl(CBN_SELCHANGE, IDC_CONSTRUCT_COLLECTION,
               [this] { point_entry::OnCollectionChanged(m_document, Choice()); });
}

DConstructTarget::~DConstructTarget() = default;

point_entry::Choice DConstructTarget::Choice()
{
    return {*this, m_collectionBox, m_groupBox, m_strCollection, m_strGroup, m_strName};
}

BOOL DConstructTarget::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    point_entry::ChooseStartingCollection(m_document, Choice(), m_collectionNames);
    UpdateData(FALSE);
    return TRUE;
}

void DConstructTarget::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CONSTRUCT_GROUP, m_groupBox);
    DDX_Control(dx, IDC_CONSTRUCT_COLLECTION, m_collectionBox);
    DDX_CBString(dx, IDC_CONSTRUCT_COLLECTION, m_strCollection);
    DDX_CBString(dx, IDC_CONSTRUCT_GROUP, m_strGroup);
    DDX_Text(dx, IDC_CONSTRUCT_POINT_NAME, m_strName);
    Vector working;
    if (!dx->m_bSaveAndValidate)
        m_document.ToWorking(Vector(m_x, m_y, m_z), working);
    DDX_TextDouble(dx, IDC_CONSTRUCT_X, working.x);
    DDX_TextDouble(dx, IDC_CONSTRUCT_Y, working.y);
    DDX_TextDouble(dx, IDC_CONSTRUCT_Z, working.z);
    if (dx->m_bSaveAndValidate) {
        Vector world;
        m_document.FromWorking(working, world);
        m_x = world.x;
        m_y = world.y;
        m_z = world.z;
    }
}

void DConstructTarget::OnOK()
{
    if (UpdateData(TRUE) && point_entry::AddPoint(m_document, Choice(), m_collectionNames, point_entry::Checks::Ask,
                                                  Vector(m_x, m_y, m_z), *m_pResult))
        EndDialog(IDOK);
}

void DConstructTarget::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        point_entry::RestorePlacement(*this, "DConstructTarget");
}

void DConstructTarget::OnDestroy()
{
    point_entry::SavePlacement(*this, "DConstructTarget");
    CDialog::OnDestroy();
}
