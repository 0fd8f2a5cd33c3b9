// Target: the point's context menu in the job tree and the commands that act on the point alone.
#include "objects/Target.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/tree/JobTreePopup.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/LiveInstrument.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"
#include "res/resource.h"

namespace
{
constexpr int kPointPopup = 32;

void RepaintTreeAndView()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}
} // namespace

int Target::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup(kPointPopup);
    if (!screenPos || !popup.Get())
        return 0;
    popup.Get()->CheckMenuItem(ID_SHOW, CheckFlags(m_shown != 0));
    popup.Get()->CheckMenuItem(ID_HIGHLIGHT, CheckFlags(m_highlighted != 0));
    return popup.Track(*screenPos, tree);
}

void Target::ShowProperties()
{
    CTDoc* doc = GetCurrentDoc();
    TargetRef reference;
    if (doc && doc->GetDatabase().FindTargetRef(this, reference))
        doc->ShowPointInfo(reference);
}

void Target::PointAt()
{
    CTDoc* doc = GetCurrentDoc();
    InstrumentRef instrument;
    if (doc && doc->FindFirstConnectedInstrument(instrument) && doc->GetDatabase().IsValidInstrumentRef(instrument))
        doc->GetDatabase().GetInstrument(instrument)->AimAt(m_position);
}

void Target::SetAllMeasurementsActive(bool active)
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->SetTargetMeasurementsActive(*this, active, true);
}

void Target::AddWatchWindow()
{
    CTDoc* doc = GetCurrentDoc();
    TargetRef reference;
    if (!doc || !doc->GetDatabase().FindTargetRef(this, reference))
        return;
    InstrumentRef instrument;
    if (!FindLiveInstrumentForWatch(*doc, instrument))
        return;
    doc->AddPointWatch(instrument, reference, 0.0, -1);
}

void Target::Delete()
{
    CTDoc* doc = GetCurrentDoc();
    TargetRef reference;
    if (doc && doc->GetDatabase().FindTargetRef(this, reference))
        doc->DeleteTarget(reference, true); // this point is gone afterwards
}

void Target::Rename()
{
    CTDoc* doc = GetCurrentDoc();
    TargetRef reference;
    if (doc && doc->GetDatabase().FindTargetRef(this, reference))
        doc->RenamePoint(reference);
}

void Target::ToggleShow()
{
    NoteEdit();
    m_shown = m_shown ? 0 : 1;
    RepaintTreeAndView();
}

void Target::ToggleHighlight()
{
    m_highlighted = m_highlighted ? 0 : 1;
    RepaintTreeAndView();
}
