// Instrument: its node and context menu in the job tree and the tree commands on one instrument.
#include "instruments/Instrument.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/database/MoveToCollection.h"
#include "document/tree/JobTreePopup.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"

#include <cmath>

namespace
{
constexpr int kInstrumentPopup = 1;
constexpr int kImage = 1;
constexpr int kScaledImage = 34;
} // namespace

bool Instrument::IsScaled() const
{
    // The factor is rounded to twelve decimals before the test, so a tiny arithmetic remainder
    // does not mark the instrument as scaled: 1.0000000000001 counts as 1, while 1.00001 counts as
    // scaled.
    return std::round(m_scaleFactor * 1e12) / 1e12 != 1.0;
}

CString Instrument::GetTreeLabel() const
{
    CString label = GetIndexLabel();
    CString state;
    if (IsInterfaceConnected())
        state = BKWLang.Get("Live");
    // An instrument both connected and scaled gets the two words joined as "Live, Scaled"; with
    // neither, the state stays empty and the label gets no parentheses.
    if (IsScaled())
        state = state.IsEmpty() ? BKWLang.Get("Scaled") : state + ", " + BKWLang.Get("Scaled");
    // Format writes into the label that is also one of its arguments, so a copy of the label is
    // passed.
    if (!state.IsEmpty())
        label.Format("%s (%s)", CString(label), state);
    return label;
}

int Instrument::GetTreeImage() const
{
    return IsScaled() ? kScaledImage : kImage;
}

void Instrument::UpdateTreeItem(HTREEITEM parent)
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree)
        return;
    // An instrument that already has a node is refreshed in place, so repeated calls add no second
    // node and the parent matters for the first insertion alone.
    if (m_treeItem) {
        tree->SetItemImage(m_treeItem, GetTreeImage(), GetTreeImage());
        tree->SetItemText(m_treeItem, GetTreeLabel());
        return;
    }
    m_treeItem = InsertTreeItem(parent, TVI_LAST, GetTreeLabel(), GetTreeImage(), this, false);
}

int Instrument::InsertIntoTree(HTREEITEM parent)
{
    UpdateTreeItem(parent);
    return 0;
}

void Instrument::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!m_treeItem || !tree)
        return;
    // Sets the text alone; the image, which depends on the scale, is set in UpdateTreeItem.
    tree->SetItemText(m_treeItem, GetTreeLabel());
    DatabaseItem::UpdateTreeLabel();
}

int Instrument::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup jobTreePopup(kInstrumentPopup);
    CMenu* popup = jobTreePopup.Get();
    if (!screenPos || !popup)
        return 0;
    jobTreePopup.CheckStates(IsShown(), IsHighlighted(), IsInCompositeReport());
    bool fieldOfViewShown = false;
    // The return value tells whether the entry applies to this instrument, the argument whether it
    // gets a check mark; an entry that does not apply is taken out of the popup.
    if (GetFieldOfViewShown(fieldOfViewShown))
        popup->CheckMenuItem(ID_SHOW_FIELD_OF_VIEW, CheckFlags(fieldOfViewShown));
    else
        popup->DeleteMenu(ID_SHOW_FIELD_OF_VIEW, MF_BYCOMMAND);
    if (!CanSimulateMotion())
        popup->DeleteMenu(ID_SIMULATE_MOTION, MF_BYCOMMAND);
    if (!IsInterfaceConnected())
        popup->DeleteMenu(ID_JUMP_INSTRUMENT, MF_BYCOMMAND);
    return jobTreePopup.Track(*screenPos, tree);
}

void Instrument::ToggleShow()
{
    SetShown(!IsShown());
    if (CTDoc* document = GetDocument())
        document->RepaintTreeAndUpdateView();
}

void Instrument::AddWatchWindow()
{
    if (CTDoc* document = GetDocument())
        document->AddInstrumentWatch(GetRef(), -1);
}

void Instrument::ToggleHighlight()
{
    ShowModel(!IsHighlighted());
    if (CTDoc* document = GetDocument())
        document->RepaintTreeAndUpdateView();
}

void Instrument::SetAllMeasurementsActive(bool active)
{
    // Turning measurements off needs a Yes; turning them on skips the question, because the
    // condition stops at the flag.
    if (!active && AfxMessageBox(BKWLang.Get("Disable all measurements?  Are you sure?"), MB_YESNO) != IDYES)
        return;
    SetMeasurementsActive(active);
    if (CTDoc* document = GetDocument())
        document->UpdateTreeAndView();
}

void Instrument::Delete()
{
    // Asks first; removal deletes this instrument: nothing of it is used afterwards.
    const int doNotAsk = 0;
    if (CTDoc* document = GetDocument())
        document->RemoveInstrument(GetRef(), &doNotAsk);
}

void Instrument::MoveToCollection()
{
    // The lambda captures this local by reference, so it may be called only before this method
    // returns.
    const InstrumentRef instrument = GetRef();
    MoveToPickedCollection(
        GetDocument(),
        [&](CollectionArray& database, const CollectionRef& to) { return database.MoveInstrument(instrument, to); },
        "Unable to relocate instrument.", true);
}
