#include "document/constructions/DGridOfPoints.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration gridDialog([] {
    return platform::DialogTemplate(DGridOfPoints::IDD, "Make a Grid of Points", CRect(0, 0, 240, 170))
        .Group("X Axis")
        .Static(-1, "Min:")
        .Edit(IDC_GRID_X_MIN)
        .Static(-1, "Max")
        .Edit(IDC_GRID_X_MAX)
        .Static(-1, "Count:")
        .Edit(IDC_GRID_X_COUNT)
        .EndGroup()
        .Group("Y Axis")
        .Static(-1, "Min:")
        .Edit(IDC_GRID_Y_MIN)
        .Static(-1, "Max")
        .Edit(IDC_GRID_Y_MAX)
        .Static(-1, "Count:")
        .Edit(IDC_GRID_Y_COUNT)
        .EndGroup()
        .Group("Destination")
        .Static(-1, "Group Name:")
        .Edit(IDC_GRID_GROUP)
        .Static(-1, "Point prefix:")
        .Edit(IDC_GRID_PREFIX)
        .EndGroup()
        .Static(-1, "The grid will be created in the XY plane of the working frame.")
        .DefButton(IDOK, "Create Points")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DGridOfPoints::DGridOfPoints(CWnd* parent) : CDialog(IDD, parent) { m_strGroup = BKWLang.Get("PointGrid"); }

void DGridOfPoints::RunCommand(CTDoc& doc)
{
    CollectionArray& database = doc.GetDatabase();
    if (!database.IsValidCollection(database.GetActiveCollectionRef()))
        return; // a job read from a file may have no collection to take them
    DGridOfPoints dialog;
    if (!DlgFontCode::PreModalWithFont(&dialog, IDD) || dialog.DoModal() != IDOK)
        return;
    // The grid goes into a group of its own, whatever name was typed.
    const CString group =
        doc.GetDatabase().GetActiveCollection()->GetBlobs().MakeUniqueGroupName(dialog.m_strGroup, FALSE);
    doc.LayoutPointGrid(doc.GetWorkingTransform(), group, dialog.m_strPrefix, dialog.m_dXMin, dialog.m_dXMax,
                        dialog.m_nXCount, dialog.m_dYMin, dialog.m_dYMax, dialog.m_nYCount);
    doc.UpdateTreeAndView();
}

BOOL DGridOfPoints::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DGridOfPoints::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_GRID_X_MIN, m_dXMin);
    DDX_TextDouble(dx, IDC_GRID_X_MAX, m_dXMax);
    DDX_TextInt(dx, IDC_GRID_X_COUNT, m_nXCount);
    DDX_TextDouble(dx, IDC_GRID_Y_MIN, m_dYMin);
    DDX_TextDouble(dx, IDC_GRID_Y_MAX, m_dYMax);
    DDX_TextInt(dx, IDC_GRID_Y_COUNT, m_nYCount);
    DDX_TextString(dx, IDC_GRID_GROUP, m_strGroup);
    DDX_TextString(dx, IDC_GRID_PREFIX, m_strPrefix);
}
