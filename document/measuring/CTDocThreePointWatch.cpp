// The watch of the frame that three picked instruments' live points define (origin, X axis point, XY
// plane point); it refreshes with every reading of the origin instrument.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/Watch3PtFrame.h"
#include "instruments/WatchItemList.h"
#include "olmarek/BKWLanguageSupport.h"

namespace
{
const bool g_threePointWatchBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnViewWatchWindowAddThreePointFrame",
                              [](SelectionBodyCall& call) { call.doc.AddThreePointWatchFrame(); });
    return true;
}();
} // namespace

void CTDoc::AddThreePointWatchFrame()
{
    const SelectionWrapper& selection = *m_pSelection;
    Instrument* instruments[3] = {};
    for (int i = 0; i < 3; ++i) {
        const auto* ref =
            i < selection.GetSelectedCount() ? dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(i)) : nullptr;
        instruments[i] = ref && GetDatabase().IsValidInstrumentRef(*ref) ? GetDatabase().GetInstrument(*ref)
                                                                              : nullptr;
        if (!instruments[i])
            return;
    }
    auto* watch = new Watch3PtFrame;
    watch->m_strName = BKWLang.Get("Watch Coordinate Frame");
    watch->SetDocument(this);
    watch->SetInstruments(instruments[0], instruments[1], instruments[2]);
    watch->OpenWindow();
    EndSelectionMode();
    UpdateTree();
    instruments[0]->GetWatchItems().Add(watch);
    instruments[0]->UpdateWatchWindows();
}
