/*
 * Collects the three names that identify a point or a vector, from typing or from a choice in the
 * current view. The edits and the members are kept in step by DoDataExchange: a pick reads the
 * edits, replaces the members and writes them back. m_vectorForm changes the labels and decides
 * which kind of item the view is asked for, so it must be set before the dialog opens.
 */
#include "plans/editor/DMPPointName.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "view/CTView.h"

namespace
{
// The default button is the tree choice, not OK. The two group boxes have ids of their own so that
// OnInitDialog can relabel them.
const platform::DialogRegistration pointNameDialog([] {
    return platform::DialogTemplate(DMPPointName::IDD, "Point Name", CRect(0, 0, 220, 150))
        .Group("Collection Name")
        .Edit(int(IDC_NAME_COLLECTION))
        .EndGroup()
        .Group("Group Name", int(IDC_NAME_GROUP_BOX))
        .Edit(int(IDC_NAME_GROUP))
        .EndGroup()
        .Group("Target / Point Name", int(IDC_NAME_POINT_BOX))
        .Edit(int(IDC_NAME_POINT))
        .EndGroup()
        .DefButton(int(IDC_NAME_PICK), "Pick from Tree")
        .Button(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DMPPointName::DMPPointName(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_NAME_PICK, &DMPPointName::OnPickFromTree);
}

BOOL DMPPointName::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // This follows the general translation so that the vector labels replace the point labels.
    if (m_vectorForm) {
        SetWindowText(BKWLang.Get("Vector Name"));
        SetDlgItemText(int(IDC_NAME_GROUP_BOX), BKWLang.Get("Vector Group Name"));
        SetDlgItemText(int(IDC_NAME_POINT_BOX), BKWLang.Get("Vector Name"));
    }
    return TRUE;
}

void DMPPointName::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_NAME_COLLECTION), m_collection);
    DDX_Text(dx, int(IDC_NAME_GROUP), m_group);
    DDX_Text(dx, int(IDC_NAME_POINT), m_point);
}

void DMPPointName::OnPickFromTree()
{
    UpdateData(TRUE);
    CTView* view = GetCurrentView();
    CTDoc* doc = view ? view->GetDocument() : nullptr;
    if (!doc)
        return;
    CollectionArray& database = doc->GetDatabase();
    if (m_vectorForm) {
        BKWObArray<VectorRef> vectors;
        // Leaving here, on a cancelled or empty choice, skips the final UpdateData, so the edits
        // keep their text.
        if (!view->SelectVectorRefs(vectors, true) || vectors.GetSize() == 0)
            return;
        // One reference leads to all three names: the vector itself, the blob that holds it as its
        // group, and the collection. Only the first chosen item is used.
        m_point = database.GetVector(vectors[0])->m_name;
        m_group = database.GetBlob(vectors[0])->GetName();
        m_collection = database.GetCollection(vectors[0])->GetName();
    } else {
        BKWObArray<TargetRef> points;
        if (!view->PickTargets(points, true) || points.GetSize() == 0)
            return;
        m_point = database.GetTarget(points[0])->GetName();
        m_group = database.GetBlob(points[0])->GetName();
        m_collection = database.GetCollection(points[0])->GetName();
    }
    UpdateData(FALSE);
}

void DMPPointName::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMPPointName", this, 9);
}

void DMPPointName::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DMPPointName", this, 15);
    CDialog::OnDestroy();
}
