/*
 * Edits the settings of one callout page, with a second dialog for its visibility layer.
 * OnInitDialog copies the page's settings into members and shows them; the font, thicknesses and
 * divider line go back to the page only in OnOK. The lock and working-frame boxes write to the
 * page as they are clicked, so Cancel does not undo them. The layer dialog works on copies of the
 * page's layer name and flag, but its Add and Update buttons call the document's layer manager
 * immediately.
 */
#include "reports/callouts/DCalloutPage.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/settings/VXLayerManager.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFontDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutWrapper.h"

#include <cstring>

namespace
{
platform::DialogTemplate PageTemplate()
{
    platform::DialogTemplate dialog(DCalloutPage::IDD, "Callout Page Properties", CRect(0, 0, 240, 170));
    // The heading starts empty but has an id of its own, because its text is filled in through the
    // data exchange.
    dialog.Static(int(IDC_CALLOUT_PAGE_HEADING), "", 0, CRect(7, 7, 233, 17))
        .Static(-1, "Border Thickness:", 0, CRect(7, 25, 90, 35))
        .Edit(int(IDC_CALLOUT_PAGE_BORDER), 0, CRect(95, 23, 130, 35))
        .Static(-1, "Leader Thickness:", 0, CRect(7, 41, 90, 51))
        .Edit(int(IDC_CALLOUT_PAGE_LEADER), 0, CRect(95, 39, 130, 51))
        .Check(int(IDC_CALLOUT_PAGE_DIVIDE), "Divide Text With Lines", 0, CRect(7, 57, 130, 67))
        .Button(int(IDC_CALLOUT_PAGE_FONT), "Change Font", 0, CRect(140, 23, 233, 37))
        .Group("Viewpoint", -1, CRect(7, 74, 233, 108))
        .Button(int(IDC_CALLOUT_PAGE_SAVE_VIEW), "Save", 0, CRect(14, 86, 64, 100))
        .Check(int(IDC_CALLOUT_PAGE_LOCK), "Lock", 0, CRect(72, 88, 120, 98))
        .Check(int(IDC_CALLOUT_PAGE_RECALL_FRAME), "Recall Working Frame", 0, CRect(125, 88, 228, 98))
        .EndGroup()
        .Button(int(IDC_CALLOUT_PAGE_LAYERS), "Visible Layers", 0, CRect(7, 116, 90, 130))
        .DefButton(IDOK, "OK", 0, CRect(126, 149, 176, 163))
        .Button(IDCANCEL, "Cancel", 0, CRect(183, 149, 233, 163));
    return dialog;
}

platform::DialogTemplate LayersTemplate()
{
    platform::DialogTemplate dialog(DCalloutVisibilityLayers::IDD, "Callout Visibility Control", CRect(0, 0, 240, 110));
    dialog.Static(-1, "Layer:", 0, CRect(7, 9, 40, 19))
        .Edit(int(IDC_CALLOUT_LAYER_NAME), 0, CRect(45, 7, 233, 19))
        .Check(int(IDC_CALLOUT_LAYER_ONLY), "Show only this layer when callout is activated", 0, CRect(7, 25, 233, 35))
        .Group("Store Current Visibility", -1, CRect(7, 41, 233, 70))
        .Button(int(IDC_CALLOUT_LAYER_ADD), "Add a new Layer", 0, CRect(14, 51, 115, 65))
        .Button(int(IDC_CALLOUT_LAYER_UPDATE), "Update current Layer", 0, CRect(122, 51, 226, 65))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(126, 89, 176, 103))
        .Button(IDCANCEL, "Cancel", 0, CRect(183, 89, 233, 103));
    return dialog;
}

const platform::DialogRegistration pageDialog([] { return PageTemplate(); });
const platform::DialogRegistration layersDialog([] { return LayersTemplate(); });
} // namespace

// The page is held by reference and edited in place, so it must outlive the dialog.
DCalloutPage::DCalloutPage(CalloutPageView& page, CWnd* parent)
    : PlacedDialog(IDD, "DCalloutPage", parent), m_page(page)
{
    MapCommand(IDC_CALLOUT_PAGE_FONT, &DCalloutPage::OnChangeFont);
    MapCommand(IDC_CALLOUT_PAGE_SAVE_VIEW, &DCalloutPage::OnSaveViewpoint);
    MapCommand(IDC_CALLOUT_PAGE_LOCK, &DCalloutPage::OnLock);
    MapCommand(IDC_CALLOUT_PAGE_RECALL_FRAME, &DCalloutPage::OnRecallWorkingFrame);
    MapCommand(IDC_CALLOUT_PAGE_LAYERS, &DCalloutPage::OnVisibleLayers);
}

BOOL DCalloutPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    const CollectionCallouts* list = m_page.GetOwnerList();
    // A page with no owner list, or whose list has no collection, is headed as the defaults.
    // Otherwise the heading joins both names: collection A and page Front give "A::Front".
    const Collection* collection = list ? list->GetCollection() : nullptr;
    if (collection)
        m_heading = collection->GetName() + "::" + m_page.GetName();
    else
        m_heading = BKWLang.Get("[ Defaults ]");
    m_nBorderThickness = m_page.m_borderThickness;
    m_nLeaderThickness = m_page.m_leaderThickness;
    m_bDivideTextWithLines = m_page.m_divideTextWithLines;
    m_bLock = m_page.m_lockViewpoint;
    m_bRecallWorkingFrame = m_page.m_recallWorkingFrame;
    m_fontName = m_page.m_fontName;
    m_nFontSize = m_page.m_fontSize;
    // CDialog::OnInitDialog ran its exchange before the members were filled from the page, so they
    // have to be sent to the controls again here.
    UpdateData(FALSE);
    return TRUE;
}

void DCalloutPage::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CALLOUT_PAGE_BORDER, m_nBorderThickness);
    // Each range check directly follows the exchange of its own field, so a failure is tied to
    // that control. Thicknesses from 1 to 9 pass; 0 or 10 makes UpdateData(TRUE) fail. The font
    // has no control here and is carried by its members alone.
    DDV_MinMaxInt(dx, m_nBorderThickness, 1, 9);
    DDX_Text(dx, IDC_CALLOUT_PAGE_LEADER, m_nLeaderThickness);
    DDV_MinMaxInt(dx, m_nLeaderThickness, 1, 9);
    DDX_Check(dx, IDC_CALLOUT_PAGE_DIVIDE, m_bDivideTextWithLines);
    DDX_Text(dx, IDC_CALLOUT_PAGE_HEADING, m_heading);
    DDX_Check(dx, IDC_CALLOUT_PAGE_LOCK, m_bLock);
    DDX_Check(dx, IDC_CALLOUT_PAGE_RECALL_FRAME, m_bRecallWorkingFrame);
}

void DCalloutPage::OnOK()
{
    // On a failed exchange the dialog stays open and the page is unchanged. The lock and
    // working-frame flags are not copied below because their own handlers have already written
    // them.
    if (!UpdateData(TRUE))
        return;
    m_page.m_fontName = m_fontName;
    m_page.m_fontSize = m_nFontSize;
    m_page.m_borderThickness = m_nBorderThickness;
    m_page.m_leaderThickness = m_nLeaderThickness;
    m_page.m_divideTextWithLines = m_bDivideTextWithLines;
    // Closes directly, since the exchange has already been done above.
    EndDialog(IDOK);
}

void DCalloutPage::OnChangeFont()
{
    LOGFONT initial{};
    initial.lfHeight = -m_nFontSize;
    // Copies at most one character less than the buffer holds. The structure was zeroed, so a
    // longer font name is cut short but still ends in a zero.
    std::strncpy(initial.lfFaceName, m_fontName.GetString(), sizeof(initial.lfFaceName) - 1);
    CFontDialog chooser(&initial, CF_SCREENFONTS, nullptr, this);
    if (chooser.DoModal() != IDOK)
        return;
    // The chooser reports tenths of a point, and the division drops the fraction: 120 becomes 12
    // and 105 becomes 10. The result stays in the members until OK.
    m_nFontSize = chooser.GetSize() / 10;
    m_fontName = chooser.GetFaceName();
}

void DCalloutPage::OnSaveViewpoint()
{
    if (CTDoc* document = GetCurrentDoc())
        document->GetCalloutManager().CaptureViewpoint(m_page);
}

// The exchange covers the whole dialog, so the lock is passed on only when both thicknesses are
// valid too.
void DCalloutPage::OnLock()
{
    if (UpdateData(TRUE))
        m_page.m_lockViewpoint = m_bLock;
}

void DCalloutPage::OnRecallWorkingFrame()
{
    // Reads this one box directly, so it does not depend on the other fields being valid.
    m_page.m_recallWorkingFrame = IsDlgButtonChecked(IDC_CALLOUT_PAGE_RECALL_FRAME) ? 1 : 0;
    CTDoc* document = GetCurrentDoc();
    // The frame is recorded at the moment the box is turned on. Turning it off clears the flag but
    // leaves the recorded frame in the page.
    if (m_page.m_recallWorkingFrame && document)
        m_page.m_workingFrame = document->GetWorkingFrameRef();
}

void DCalloutPage::OnVisibleLayers()
{
    DCalloutVisibilityLayers layers(this);
    // The child dialog gets copies, and its layer name and flag return to the page only on OK. The
    // page name goes in one direction, for naming a new layer.
    layers.m_layerName = m_page.GetLayerName();
    layers.m_bShowOnlyLayer = m_page.m_showOnlyLayer;
    layers.m_pageName = m_page.GetName();
    DlgFontCode::PreModalWithFont(&layers, DCalloutVisibilityLayers::IDD);
    if (layers.DoModal() != IDOK)
        return;
    m_page.SetLayerName(layers.m_layerName);
    m_page.m_showOnlyLayer = layers.m_bShowOnlyLayer;
}

DCalloutVisibilityLayers::DCalloutVisibilityLayers(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_CALLOUT_LAYER_ADD, &DCalloutVisibilityLayers::OnAddLayer);
    MapCommand(IDC_CALLOUT_LAYER_UPDATE, &DCalloutVisibilityLayers::OnUpdateLayer);
}

BOOL DCalloutVisibilityLayers::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DCalloutVisibilityLayers::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CALLOUT_LAYER_NAME, m_layerName);
    DDX_Check(dx, IDC_CALLOUT_LAYER_ONLY, m_bShowOnlyLayer);
}

void DCalloutVisibilityLayers::OnAddLayer()
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !UpdateData(TRUE))
        return;
    CString name;
    name.Format("Callout: %s-Visibility", m_pageName.GetString());
    // A page called Front asks for "Callout: Front-Visibility". The name returned by the layer
    // manager is the one kept and shown, not the one requested.
    m_layerName = document->GetLayerManager().NewLayerFromVisible(name, true);
    // Storing a layer also ticks the box that makes the page show only that layer; the user can
    // clear it again before OK.
    m_bShowOnlyLayer = 1;
    UpdateData(FALSE);
}

void DCalloutVisibilityLayers::OnUpdateLayer()
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !UpdateData(TRUE))
        return;
    // A blank name gets its own message before the lookup, so the user is told to add a layer and
    // not that the name is invalid.
    if (StringHelper::IsBlank(m_layerName)) {
        AfxMessageBox(BKWLang.Get("No layer specified for this callout view.  Try Adding one."), MB_OK);
        return;
    }
    VXLayerManager& layers = document->GetLayerManager();
    unsigned long index = 0;
    // Only a layer that already exists may be updated; a mistyped name ends here and does not
    // create a new one. The index is needed for the call, but its value is not used.
    if (!layers.FindLayer(m_layerName, index)) {
        AfxMessageBox(BKWLang.Get("Layer name invalid.  Try Adding a new one."), MB_OK);
        return;
    }
    layers.NewLayerFromVisible(m_layerName, false);
    m_bShowOnlyLayer = 1;
    UpdateData(FALSE);
}
