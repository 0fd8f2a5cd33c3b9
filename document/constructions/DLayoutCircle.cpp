#include "document/constructions/DLayoutCircle.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <cmath>

namespace
{
using Layout = DLayoutCircle;

const platform::DialogRegistration circleDialog([] {
    return platform::DialogTemplate(Layout::IDD, "Layout Points on Circle", CRect(0, 0, 230, 190))
        .Static(-1, "This function will layout a points in a circle in the XY plane of the working frame.")
        .Static(-1, "Radius")
        .Edit(IDC_LAYOUT_CIRCLE_RADIUS)
        .Static(-1, "Starting angle (deg., relative to X axis)")
        .Edit(IDC_LAYOUT_CIRCLE_START_ANGLE)
        .Static(-1, "Number of points on circle")
        .Edit(IDC_LAYOUT_CIRCLE_COUNT)
        .Radio(IDC_LAYOUT_CIRCLE_EVENLY, "Evenly space points around entire circle", WS_GROUP)
        .Radio(IDC_LAYOUT_CIRCLE_SPACED_BY, "Space points by")
        .Edit(IDC_LAYOUT_CIRCLE_SPACING)
        .Static(-1, "deg.")
        .Group("Point Naming")
        .Static(-1, "Group")
        .Edit(IDC_LAYOUT_CIRCLE_GROUP)
        .Static(-1, "First Point")
        .Edit(IDC_LAYOUT_CIRCLE_FIRST_NAME)
        .EndGroup()
        .Check(IDC_LAYOUT_CIRCLE_CENTRE, "Create center point")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DLayoutCircle::DLayoutCircle(CWnd* parent) : CDialog(IDD, parent)
{
    m_strGroup = BKWLang.Get("circle");
}

BOOL DLayoutCircle::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DLayoutCircle::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_LAYOUT_CIRCLE_RADIUS, m_radius);
    DDX_TextDouble(dx, IDC_LAYOUT_CIRCLE_START_ANGLE, m_startAngle);
    DDX_TextInt(dx, IDC_LAYOUT_CIRCLE_COUNT, m_count);
    DDX_Radio(dx, IDC_LAYOUT_CIRCLE_EVENLY, m_spacing);
    DDX_TextDouble(dx, IDC_LAYOUT_CIRCLE_SPACING, m_spacingAngle);
    DDX_TextString(dx, IDC_LAYOUT_CIRCLE_GROUP, m_strGroup);
    DDX_TextString(dx, IDC_LAYOUT_CIRCLE_FIRST_NAME, m_strFirstName);
    DDX_Check(dx, IDC_LAYOUT_CIRCLE_CENTRE, m_centre);
}

void DLayoutCircle::RunCommand(CTDoc& doc)
{
    CollectionArray& database = doc.GetDatabase();
    if (!database.IsValidCollection(database.GetActiveCollectionRef()))
        return; // a job read from a file may have no collection to take them
    DLayoutCircle dialog;
    if (!DlgFontCode::PreModalWithFont(&dialog, IDD) || dialog.DoModal() != IDOK)
        return;
    if (dialog.m_strGroup.IsEmpty() || dialog.m_strFirstName.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Empty group or point names are not allowed."));
        return;
    }
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    auto* group = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(dialog.m_strGroup, true)));
    CString name = dialog.m_strFirstName;
    auto add = [&](const Vector& working) {
        Vector world;
        doc.FromWorking(working, world);
        // A name the group holds already gets "*"; the next one follows the name given.
        name = group->GetTargets().MakeUniqueTargetName(name);
        group->AddTarget(world, name, 0.0);
        StringHelper::IncrementName(name, 1);
    };
    if (dialog.m_centre)
        add(Vector(0, 0, 0));
    // A count of 0 or less lays out nothing, whatever the spacing.
    const int count = std::max(dialog.m_count, 0);
    const double step = dialog.m_spacing == SpacedBy ? dialog.m_spacingAngle : (count > 0 ? 360.0 / count : 0.0);
    for (int i = 0; i < count; ++i) {
        const double angle = (dialog.m_startAngle + i * step) * M_PI / 180.0;
        add(Vector(dialog.m_radius * std::cos(angle), dialog.m_radius * std::sin(angle), 0.0));
    }
    group->UpdateGeometry();
    doc.UpdateTreeAndView();
}
