// The point, comparison and SPC callouts' own properties dialogs.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "olmarek/ui/DlgFontCode.h"
#include "reports/CalloutPointCompare.h"
#include "reports/CalloutSPC.h"
#include "reports/callouts/DCalloutPoint.h"
#include "reports/callouts/DCalloutSPC.h"

namespace
{
// Collection, group and point name; empty when the reference designates no point.
void PointNameParts(const TargetRef& point, CString& collection, CString& group, CString& target)
{
    // For an unknown point the strings keep what the caller put in, which for a new dialog is its
    // initial value.
    CTDoc* document = GetCurrentDoc();
    if (document && point.IsValid() && document->GetDatabase().IsValidTargetRef(point))
        document->GetTargetNameParts(point, collection, group, target);
}
} // namespace

// The dialog edits copies of the settings, and the members are written after OK only, so
// cancelling changes nothing. A new setting has to be added in both blocks: left out of the first,
// the dialog would not show the present value, and OK would then overwrite it.
void CalloutPoint::EditProperties()
{
    DCalloutPoint dialog;
    // The names are handed over one way. They are not read back, so the callout keeps its point
    // whatever happens in the dialog.
    PointNameParts(m_target, dialog.m_collectionName, dialog.m_groupName, dialog.m_targetName);
    dialog.m_bShowCollection = m_showCollection;
    dialog.m_bShowGroup = m_showGroup;
    dialog.m_bShowTarget = m_showTarget;
    dialog.m_bShowX = m_showX;
    dialog.m_bShowY = m_showY;
    dialog.m_bShowZ = m_showZ;
    dialog.m_bShowUx = m_showUx;
    dialog.m_bShowUy = m_showUy;
    dialog.m_bShowUz = m_showUz;
    dialog.m_bShowUmag = m_showUmag;
    dialog.m_nCoordinateSystem = m_coordinateSystem;
    dialog.m_textLines.Copy(m_textLines);
    DlgFontCode::PreModalWithFont(&dialog, DCalloutPoint::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    m_showCollection = dialog.m_bShowCollection;
    m_showGroup = dialog.m_bShowGroup;
    m_showTarget = dialog.m_bShowTarget;
    m_showX = dialog.m_bShowX;
    m_showY = dialog.m_bShowY;
    m_showZ = dialog.m_bShowZ;
    m_showUx = dialog.m_bShowUx;
    m_showUy = dialog.m_bShowUy;
    m_showUz = dialog.m_bShowUz;
    m_showUmag = dialog.m_bShowUmag;
    m_coordinateSystem = dialog.m_nCoordinateSystem;
    // The text lines are copied back as a whole, so lines deleted in the dialog disappear from the
    // callout too.
    m_textLines.Copy(dialog.m_textLines);
}

// Works like CalloutPoint::EditProperties, with a second set of name switches for the second
// point. The X, Y and Z switches exist once because they select components of the difference. The
// uncertainty switches and the coordinate system inherited from CalloutPoint are not handed over,
// so they keep their values.
void CalloutPointCompare::EditProperties()
{
    DCalloutPointCompare dialog;
    PointNameParts(m_target, dialog.m_collectionName, dialog.m_groupName, dialog.m_targetName);
    PointNameParts(m_target2, dialog.m_collectionName2, dialog.m_groupName2, dialog.m_targetName2);
    dialog.m_textLines.Copy(m_textLines);
    dialog.m_bShowCollection = m_showCollection;
    dialog.m_bShowGroup = m_showGroup;
    dialog.m_bShowTarget = m_showTarget;
    dialog.m_bShowX = m_showX;
    dialog.m_bShowY = m_showY;
    dialog.m_bShowZ = m_showZ;
    dialog.m_bShowMag = m_showMag;
    dialog.m_bShowCollection2 = m_showCollection2;
    dialog.m_bShowGroup2 = m_showGroup2;
    dialog.m_bShowTarget2 = m_showTarget2;
    // The comments stand beside the dX, dY and dZ values in the table; an empty one adds no cell.
    dialog.m_commentX = m_commentX;
    dialog.m_commentY = m_commentY;
    dialog.m_commentZ = m_commentZ;
    DlgFontCode::PreModalWithFont(&dialog, DCalloutPointCompare::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    // From here on the callout takes over the dialog's values; the table shows them at the next
    // RebuildTable, which Draw calls.
    m_textLines.Copy(dialog.m_textLines);
    m_showCollection = dialog.m_bShowCollection;
    m_showGroup = dialog.m_bShowGroup;
    m_showTarget = dialog.m_bShowTarget;
    m_showX = dialog.m_bShowX;
    m_showY = dialog.m_bShowY;
    m_showZ = dialog.m_bShowZ;
    m_showMag = dialog.m_bShowMag;
    m_showCollection2 = dialog.m_bShowCollection2;
    m_showGroup2 = dialog.m_bShowGroup2;
    m_showTarget2 = dialog.m_bShowTarget2;
    m_commentX = dialog.m_commentX;
    m_commentY = dialog.m_commentY;
    m_commentZ = dialog.m_commentZ;
}

void CalloutSPC::EditProperties()
{
    DCalloutSPC dialog(*this);
    dialog.m_title = m_title;
    // The dialog knows two kinds, 0 and 1, and any other stored value is presented as 1. A stored
    // 3 that is confirmed without a change therefore comes back as 1.
    dialog.m_nChartKind = m_chartKind != 0 ? 1 : 0;
    dialog.m_nWidth = int(m_boxSize.cx);
    dialog.m_nHeight = int(m_boxSize.cy);
    DlgFontCode::PreModalWithFont(&dialog, DCalloutSPC::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    // Title, chart kind and box size are taken over together, after OK only. The size replaces
    // both dimensions at once.
    m_title = dialog.m_title;
    m_chartKind = dialog.m_nChartKind;
    m_boxSize = SIZE{dialog.m_nWidth, dialog.m_nHeight};
}
