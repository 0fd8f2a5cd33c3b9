/*
 * Lays out points on a circle in the XY plane of the working frame and adds them to a group of the
 * active collection. RunCommand is the whole command: it runs the dialog, checks the names, works
 * out the angle step, converts each point to world coordinates and adds it, then refreshes
 * geometry and view once. The dialog only gathers the input; nothing in the document changes
 * before it is confirmed.
 */
#include "document/DLayoutCircle.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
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

// kEvenly carries WS_GROUP because DDX_Radio expects the first button of a radio group to have it;
// kSpacedBy must follow directly to belong to the same group.
const platform::DialogRegistration
    circleDialog(platform::DialogTemplate(Layout::IDD, "Layout Points on Circle", CRect(0, 0, 230, 190))
                     .Static(-1, "This function will layout a points in a circle in the XY plane of the working frame.")
                     .Static(-1, "Radius")
                     .Edit(Layout::kRadius)
                     .Static(-1, "Starting angle (deg., relative to X axis)")
                     .Edit(Layout::kStartAngle)
                     .Static(-1, "Number of points on circle")
                     .Edit(Layout::kCount)
                     .Radio(Layout::kEvenly, "Evenly space points around entire circle", WS_GROUP)
                     .Radio(Layout::kSpacedBy, "Space points by")
                     .Edit(Layout::kSpacing)
                     .Static(-1, "deg.")
                     .Group("Point Naming")
                     .Static(-1, "Group")
                     .Edit(Layout::kGroup)
                     .Static(-1, "First Point")
                     .Edit(Layout::kFirstName)
                     .EndGroup()
                     .Check(Layout::kCentre, "Create center point")
                     .DefButton(IDOK, "OK")
                     .Button(IDCANCEL, "Cancel"));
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
    DDX_Text(dx, kRadius, m_radius);
    DDX_Text(dx, kStartAngle, m_startAngle);
    DDX_Text(dx, kCount, m_count);
    // Stores the position of the checked button counted from 0, so the order of the two buttons in
    // the template decides what m_spacing means.
    DDX_Radio(dx, kEvenly, m_spacing);
    DDX_Text(dx, kSpacing, m_spacingAngle);
    DDX_Text(dx, kGroup, m_strGroup);
    DDX_Text(dx, kFirstName, m_strFirstName);
    DDX_Check(dx, kCentre, m_centre);
}

void DLayoutCircle::RunCommand(CTDoc& doc)
{
    DLayoutCircle dialog;
    // The font step runs first; if it fails, the dialog is not shown and the command ends.
    if (!DlgFontCode::PreModalWithFont(&dialog, IDD) || dialog.DoModal() != IDOK)
        return;
    // The dialog is closed by now, so a missing name ends the command before any group is created.
    if (dialog.m_strGroup.IsEmpty() || dialog.m_strFirstName.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Empty group or point names are not allowed."));
        return;
    }
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    auto* group = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(dialog.m_strGroup, true)));
    CString name = dialog.m_strFirstName;
    // Captures name by reference and advances it after each point, so the points are named in the
    // order they are added.
    auto add = [&](const Vector& working) {
        Vector world;
        doc.FromWorking(working, world);
        group->AddTarget(world, name, 0.0);
        StringHelper::IncrementName(name, 1);
    };
    // The centre is added first and therefore takes the First Point name; the circle starts with
    // the one after it.
    if (dialog.m_centre)
        add(Vector(0, 0, 0));
    // A count of 0 or less lays out nothing, whatever the spacing.
    const int count = std::max(dialog.m_count, 0);
    // Evenly spaced, 4 points give a step of 90 degrees, so the last lies at 270 and none falls on
    // the first again. The inner test avoids dividing by a count of 0.
    const double step = dialog.m_spacing == SpacedBy ? dialog.m_spacingAngle : (count > 0 ? 360.0 / count : 0.0);
    for (int i = 0; i < count; ++i) {
        // Measured from the X axis towards Y. With start 10 and spacing 30, three points lie at
        // 10, 40 and 70 degrees; the trigonometric functions need radians.
        const double angle = (dialog.m_startAngle + i * step) * M_PI / 180.0;
        add(Vector(dialog.m_radius * std::cos(angle), dialog.m_radius * std::sin(angle), 0.0));
    }
    // Done once after the loop instead of for each point.
    group->UpdateGeometry();
    doc.UpdateTreeAndView();
}
