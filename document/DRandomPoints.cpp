#include "document/DRandomPoints.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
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

const platform::DialogRegistration randomDialog(platform::DialogTemplate(Random::IDD, "Random Point Generator",
                                                                         CRect(0, 0, 200, 150))
                                                    .Static(-1, "Number of points")
                                                    .Edit(Random::kCount)
                                                    .Group("X Range")
                                                    .Edit(Random::kXMin)
                                                    .Edit(Random::kXMax)
                                                    .EndGroup()
                                                    .Group("Y Range")
                                                    .Edit(Random::kYMin)
                                                    .Edit(Random::kYMax)
                                                    .EndGroup()
                                                    .Group("Z Range")
                                                    .Edit(Random::kZMin)
                                                    .Edit(Random::kZMax)
                                                    .EndGroup()
                                                    .Static(-1, "Group Name:")
                                                    .Edit(Random::kGroup)
                                                    .DefButton(IDOK, "OK")
                                                    .Button(IDCANCEL, "Cancel"));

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
    DDX_Text(dx, kCount, m_count);
    DDX_Text(dx, kXMin, m_xMin);
    DDX_Text(dx, kXMax, m_xMax);
    DDX_Text(dx, kYMin, m_yMin);
    DDX_Text(dx, kYMax, m_yMax);
    DDX_Text(dx, kZMin, m_zMin);
    DDX_Text(dx, kZMax, m_zMax);
    DDX_Text(dx, kGroup, m_strGroup);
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

void DRandomPoints::RunPointsCommand(CTDoc& doc)
{
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    DRandomPoints dialog(doc);
    dialog.m_strGroup = blobs.MakeUniqueGroupName(BKWLang.Get("Random"), FALSE);
    if (!RunDialog(dialog) || dialog.m_count <= 0)
        return;
    auto* group = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(dialog.m_strGroup, true)));
    group->AddRandomTargets(dialog.m_count, Vector(dialog.m_xMin, dialog.m_yMin, dialog.m_zMin),
                            Vector(dialog.m_xMax, dialog.m_yMax, dialog.m_zMax));
    group->UpdateGeometry();
    doc.UpdateTreeAndView();
}

void DRandomPoints::RunCloudCommand(CTDoc& doc)
{
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    DRandomPoints dialog(doc);
    dialog.m_count = 10000;
    dialog.m_strGroup = blobs.MakeUniqueName(BKWLang.Get("Random"), RUNTIME_CLASS(Cloud), FALSE);
    if (!RunDialog(dialog) || dialog.m_count <= 0)
        return;
    auto* cloud = static_cast<Cloud*>(blobs.GetAt(blobs.FindOrCreateCloud(dialog.m_strGroup)));
    cloud->GenerateRandomPoints(dialog.m_count, Vector(dialog.m_xMin, dialog.m_yMin, dialog.m_zMin),
                                Vector(dialog.m_xMax, dialog.m_yMax, dialog.m_zMax));
    cloud->UpdateGeometry();
    doc.UpdateTreeAndView();
}
