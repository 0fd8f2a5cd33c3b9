/*
 * Asks for the name of a scaled copy of a point group and for three scale factors. OnInitDialog
 * looks up the group and the frame in the document's database and proposes a name; the factors are
 * typed or computed by the button beside each. The copying and scaling are not done here: the
 * caller reads m_strNewGroup and m_factors once the dialog has ended with OK.
 */
#include "document/editing/DScalePoints.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/ExpansionScaleFactor.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// IDC_FACTORS and IDC_CTE run in parallel, so index 0, 1 or 2 means X, Y or Z for the edit field,
// its button and m_factors alike.
const platform::DialogRegistration scalePointsDialog([] {
    return platform::DialogTemplate(DScalePoints::IDD, "Scale Points", CRect(0, 0, 260, 190))
        .Static(-1, "Group:")
        .Static(DScalePoints::IDC_GROUP, "")
        .Static(DScalePoints::IDC_CONTENT, "")
        .Static(-1, "New group to contain scaled points:")
        .Edit(DScalePoints::IDC_NEW_GROUP)
        .Static(-1, "Frame defining the scaling origin and axes:")
        .Static(DScalePoints::IDC_FRAME, "")
        .Group("Scale Factors")
        .Static(-1, "X")
        .Edit(DScalePoints::IDC_FACTORS[0])
        .Button(DScalePoints::IDC_CTE[0], "CTE")
        .Static(-1, "Y")
        .Edit(DScalePoints::IDC_FACTORS[1])
        .Button(DScalePoints::IDC_CTE[1], "CTE")
        .Static(-1, "Z")
        .Edit(DScalePoints::IDC_FACTORS[2])
        .Button(DScalePoints::IDC_CTE[2], "CTE")
        .EndGroup()
        .DefButton(IDOK, "Copy group and apply scale")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DScalePoints::DScalePoints(CTDoc& doc, const BlobRef& frame, const BlobRef& group, CWnd* parent)
    : CDialog(IDD, parent), m_doc(doc), m_frame(frame), m_group(group)
{
}

// A reference that no longer resolves is tolerated: its texts stay empty, and without a group no
// new name is proposed, so one must be typed before OK is accepted.
BOOL DScalePoints::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CollectionArray& database = m_doc.GetDatabase();
    const Container* group = database.IsValidBlobRef(m_group) ? database.GetTargetGroup(m_group) : nullptr;
    const Blob* frame = database.IsValidBlobRef(m_frame) ? database.GetBlob(m_frame) : nullptr;
    if (group) {
        m_strGroup = group->GetName();
        m_strContent.Format("%s %d %s.", BKWLang.Get("Contains").GetString(), int(group->GetTargets().GetSize()),
                            BKWLang.Get("points").GetString());
        // With untranslated texts, a group "Wing" gives "Wing [scaled]". Uniqueness is sought in
        // the active collection, the same one that OnOK checks.
        m_strNewGroup.Format("%s [%s]", group->GetName().GetString(), BKWLang.Get("scaled").GetString());
        m_strNewGroup = database.GetActiveCollection()->GetBlobs().MakeUniqueGroupName(m_strNewGroup, FALSE);
    }
    if (frame)
        m_strFrame = frame->GetName();
    // The members were filled after the base class had set up the controls, so they are written
    // out again, and after Translate, which therefore cannot alter the names.
    UpdateData(FALSE);
    return TRUE;
}

void DScalePoints::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_GROUP, m_strGroup);
    DDX_Text(dx, IDC_CONTENT, m_strContent);
    DDX_Text(dx, IDC_NEW_GROUP, m_strNewGroup);
    DDX_Text(dx, IDC_FRAME, m_strFrame);
    for (int axis = 0; axis < 3; ++axis)
        DDX_TextDouble(dx, IDC_FACTORS[axis], m_factors[axis]);
}

// The low word of wParam holds the control's id. Id 4085, for example, is IDC_CTE[1], so the Y
// factor is computed; ids that match no such button go on to the base class.
BOOL DScalePoints::OnCommand(WPARAM wParam, LPARAM lParam)
{
    for (int axis = 0; axis < 3; ++axis)
        if (int(LOWORD(wParam)) == IDC_CTE[axis]) {
            ComputeFactorFromExpansion(axis);
            return TRUE;
        }
    return CDialog::OnCommand(wParam, lParam);
}

// Reading the fields first matters beyond this axis: UpdateData(FALSE) rewrites every field from
// the members and would otherwise discard what was typed in the others.
void DScalePoints::ComputeFactorFromExpansion(int axis)
{
    static const char* const titles[3] = {"Scale Points: CTE computation for X", "Scale Points: CTE computation for Y",
                                          "Scale Points: CTE computation for Z"};
    // A field that does not read is told of; the computation then starts from the factor read before.
    UpdateData(TRUE);
    if (AskExpansionScaleFactor(m_doc, m_factors[axis], BKWLang.Get(titles[axis])))
        UpdateData(FALSE);
}

void DScalePoints::OnOK()
{
    // An unreadable field or an empty name keeps the dialog open.
    if (!UpdateData(TRUE) || m_strNewGroup.IsEmpty())
        return;
    const CollectionBlobs& active = m_doc.GetDatabase().GetActiveCollection()->GetBlobs();
    if (active.HasGroup(m_strNewGroup)) {
        AfxMessageBox(BKWLang.Get("Group name already in use.  Here is a suggestion."), MB_OK);
        m_strNewGroup = active.MakeUniqueGroupName(m_strNewGroup, FALSE);
        UpdateData(FALSE);
    }
    EndDialog(IDOK);
}
