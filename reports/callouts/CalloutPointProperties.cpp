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
    CTDoc* document = GetCurrentDoc();
    if (document && point.IsValid() && document->GetDatabase().IsValidTargetRef(point))
        document->GetTargetNameParts(point, collection, group, target);
}
} // namespace

void CalloutPoint::EditProperties()
{
    DCalloutPoint dialog;
    PointNameParts(m_target, dialog.m_collectionName, dialog.m_groupName, dialog.m_targetName);
    dialog.m_bShowCollection = m_bShowCollection;
    dialog.m_bShowGroup = m_bShowGroup;
    dialog.m_bShowTarget = m_bShowTarget;
    dialog.m_bShowX = m_bShowX;
    dialog.m_bShowY = m_bShowY;
    dialog.m_bShowZ = m_bShowZ;
    dialog.m_bShowUx = m_bShowUx;
    dialog.m_bShowUy = m_bShowUy;
    dialog.m_bShowUz = m_bShowUz;
    dialog.m_bShowUmag = m_bShowUmag;
    dialog.m_nCoordinateSystem = m_nCoordinateSystem;
    dialog.m_textLines.Copy(m_textLines);
    DlgFontCode::PreModalWithFont(&dialog, DCalloutPoint::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    m_bShowCollection = dialog.m_bShowCollection;
    m_bShowGroup = dialog.m_bShowGroup;
    m_bShowTarget = dialog.m_bShowTarget;
    m_bShowX = dialog.m_bShowX;
    m_bShowY = dialog.m_bShowY;
    m_bShowZ = dialog.m_bShowZ;
    m_bShowUx = dialog.m_bShowUx;
    m_bShowUy = dialog.m_bShowUy;
    m_bShowUz = dialog.m_bShowUz;
    m_bShowUmag = dialog.m_bShowUmag;
    m_nCoordinateSystem = dialog.m_nCoordinateSystem;
    m_textLines.Copy(dialog.m_textLines);
}

void CalloutPointCompare::EditProperties()
{
    DCalloutPointCompare dialog;
    PointNameParts(m_target, dialog.m_collectionName, dialog.m_groupName, dialog.m_targetName);
    PointNameParts(m_target2, dialog.m_collectionName2, dialog.m_groupName2, dialog.m_targetName2);
    dialog.m_textLines.Copy(m_textLines);
    dialog.m_bShowCollection = m_bShowCollection;
    dialog.m_bShowGroup = m_bShowGroup;
    dialog.m_bShowTarget = m_bShowTarget;
    dialog.m_bShowX = m_bShowX;
    dialog.m_bShowY = m_bShowY;
    dialog.m_bShowZ = m_bShowZ;
    dialog.m_bShowMag = m_bShowMag;
    dialog.m_bShowCollection2 = m_bShowCollection2;
    dialog.m_bShowGroup2 = m_bShowGroup2;
    dialog.m_bShowTarget2 = m_bShowTarget2;
    dialog.m_commentX = m_strCommentX;
    dialog.m_commentY = m_strCommentY;
    dialog.m_commentZ = m_strCommentZ;
    DlgFontCode::PreModalWithFont(&dialog, DCalloutPointCompare::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    m_textLines.Copy(dialog.m_textLines);
    m_bShowCollection = dialog.m_bShowCollection;
    m_bShowGroup = dialog.m_bShowGroup;
    m_bShowTarget = dialog.m_bShowTarget;
    m_bShowX = dialog.m_bShowX;
    m_bShowY = dialog.m_bShowY;
    m_bShowZ = dialog.m_bShowZ;
    m_bShowMag = dialog.m_bShowMag;
    m_bShowCollection2 = dialog.m_bShowCollection2;
    m_bShowGroup2 = dialog.m_bShowGroup2;
    m_bShowTarget2 = dialog.m_bShowTarget2;
    m_strCommentX = dialog.m_commentX;
    m_strCommentY = dialog.m_commentY;
    m_strCommentZ = dialog.m_commentZ;
}

void CalloutSPC::EditProperties()
{
    DCalloutSPC dialog(*this);
    dialog.m_title = m_strTitle;
    dialog.m_nChartKind = m_nChartKind != 0 ? 1 : 0;
    dialog.m_nWidth = int(m_boxSize.cx);
    dialog.m_nHeight = int(m_boxSize.cy);
    DlgFontCode::PreModalWithFont(&dialog, DCalloutSPC::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    m_strTitle = dialog.m_title;
    m_nChartKind = dialog.m_nChartKind;
    m_boxSize = SIZE{dialog.m_nWidth, dialog.m_nHeight};
}
