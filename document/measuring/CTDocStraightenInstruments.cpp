// CTDoc: instruments straightened, their Z axes along the working frame's Z axis.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"

namespace
{
const bool g_straightenBodyRegistered = [] {
    SelectionBodies::Register(
        "CTDoc::OnInstrumentStraightenMakeZAxisAlignWithWorkingFrame", [](SelectionBodyCall& call) {
            BKWObArray<InstrumentRef> instruments;
            const SelectionWrapper& selection = *call.doc.m_pSelection;
            for (int i = 0; i < selection.GetSelectedCount(); ++i)
                if (const auto* instrument = dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(i)))
                    instruments.Add(*instrument);
            call.doc.StraightenInstruments(instruments);
        });
    return true;
}();
} // namespace

void CTDoc::StraightenInstruments(const BKWObArray<InstrumentRef>& instruments)
{
    if (instruments.GetSize() == 0)
        return;
    CollectionArray& database = GetDatabase();
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        if (database.IsValidInstrumentRef(instruments[i]))
            database.GetInstrument(instruments[i])->AlignAxisWith(GetWorkingTransform());
    UpdateTreeAndView();
}
