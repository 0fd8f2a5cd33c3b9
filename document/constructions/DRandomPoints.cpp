#include "document/constructions/DRandomPoints.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "surfacing/Cloud.h"

namespace
{
using Random = DRandomPoints;

const platform::DialogRegistration randomDialog([] {
    return platform::DialogTemplate(Random::IDD, "Random Point Generator", CRect(0, 0, 200, 150))
        .Static(-1, "Number of points")
        .Edit(IDC_RANDOM_POINTS_COUNT)
        .Group("X Range")
        .Edit(IDC_RANDOM_POINTS_X_MIN)
        .Edit(IDC_RANDOM_POINTS_X_MAX)
        .EndGroup()
        .Group("Y Range")
        .Edit(IDC_RANDOM_POINTS_Y_MIN)
        .Edit(IDC_RANDOM_POINTS_Y_MAX)
        .EndGroup()
        .Group("Z Range")
        .Edit(IDC_RANDOM_POINTS_Z_MIN)
        .Edit(IDC_RANDOM_POINTS_Z_MAX)
        .EndGroup()
        .Static(-1, "Group Name:")
        .Edit(IDC_RANDOM_POINTS_GROUP)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

bool RunDialog(DRandomPoints& dialog)
{
    return DlgFontCode::PreModalWithFont(&dialog, DRandomPoints::IDD) && dialog.DoModal() == IDOK;
}
} // namespace

DRandomPoints::DRandomPoints(const CTDoc& doc, CWnd* parent) : CDialog(IDD, parent)
{
    const double f = doc.InchesToUnitsFactor();
    m_xMax = 150.0 * f;
    m_yMax = 100.0 * f;
    m_zMin = -1.0 * f;
    m_zMax = 1.0 * f;
}

BOOL DRandomPoints::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DRandomPoints::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextInt(dx, IDC_RANDOM_POINTS_COUNT, m_count);
    DDX_TextDouble(dx, IDC_RANDOM_POINTS_X_MIN, m_xMin);
    DDX_TextDouble(dx, IDC_RANDOM_POINTS_X_MAX, m_xMax);
    DDX_TextDouble(dx, IDC_RANDOM_POINTS_Y_MIN, m_yMin);
    DDX_TextDouble(dx, IDC_RANDOM_POINTS_Y_MAX, m_yMax);
    DDX_TextDouble(dx, IDC_RANDOM_POINTS_Z_MIN, m_zMin);
    DDX_TextDouble(dx, IDC_RANDOM_POINTS_Z_MAX, m_zMax);
    DDX_TextString(dx, IDC_RANDOM_POINTS_GROUP, m_strGroup);
}

void DRandomPoints::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_strGroup.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("You must assign a group name!"));
        return;
    }
    EndDialog(IDOK);
}

bool DRandomPoints::RunPointsCommand(CTDoc& doc)
{
    CollectionArray& database = doc.GetDatabase();
    if (!database.IsValidCollection(database.GetActiveCollectionRef()))
        return false; // a job read from a file may have no collection to take them
    CollectionBlobs& blobs = database.GetActiveCollection()->GetBlobs();
    DRandomPoints dialog(doc);
    dialog.m_strGroup = blobs.MakeUniqueGroupName(BKWLang.Get("Random"), TRUE);
    if (!RunDialog(dialog) || dialog.m_count <= 0)
        return false;
    auto* group = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(dialog.m_strGroup, true)));
    group->AddRandomTargets(dialog.m_count, Vector(dialog.m_xMin, dialog.m_yMin, dialog.m_zMin),
                            Vector(dialog.m_xMax, dialog.m_yMax, dialog.m_zMax));
    group->UpdateGeometry();
    doc.UpdateTreeAndView();
    return true;
}

bool DRandomPoints::RunCloudCommand(CTDoc& doc)
{
    CollectionArray& database = doc.GetDatabase();
    if (!database.IsValidCollection(database.GetActiveCollectionRef()))
        return false; // a job read from a file may have no collection to take them
    CollectionBlobs& blobs = database.GetActiveCollection()->GetBlobs();
    DRandomPoints dialog(doc);
    dialog.m_strGroup = blobs.MakeUniqueName(BKWLang.Get("Random"), RUNTIME_CLASS(Cloud), TRUE);
    if (!RunDialog(dialog) || dialog.m_count <= 0)
        return false;
    auto* cloud = static_cast<Cloud*>(blobs.GetAt(blobs.FindOrCreateCloud(dialog.m_strGroup)));
    cloud->GenerateRandomPoints(dialog.m_count, Vector(dialog.m_xMin, dialog.m_yMin, dialog.m_zMin),
                                Vector(dialog.m_xMax, dialog.m_yMax, dialog.m_zMax));
    cloud->UpdateGeometry();
    doc.UpdateTreeAndView();
    return true;
}
