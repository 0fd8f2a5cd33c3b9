// The Measure commands' selection modes hand the picked instrument (and objects) to the document's
// wizard holder; the "Pick Nominal" mode hands the picked point to the waiting wizard.
#include "document/CTDoc.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/wizards/IMeasWrap.h"

namespace
{
template <typename Start> void RegisterStart(const char* operation, Start start)
{
    SelectionBodies::Register(operation, [start](SelectionBodyCall& call) {
        const InstrumentRef* instrument = call.doc.m_pSelection->GetSelectedInstrumentRef(0);
        call.accepted = instrument && start(call, call.doc.GetMeasWrap(), *instrument);
    });
}

const bool g_startsRegistered = [] {
    RegisterStart("IMeasWrap::OnInstrumentMeasure3PlanePoint",
                  [](SelectionBodyCall&, IMeasWrap& wrap, const InstrumentRef& instrument) {
                      return wrap.StartThreePlanePoint(instrument);
                  });
    RegisterStart("IMeasWrap::OnInstrumentMeasurePin",
                  [](SelectionBodyCall& call, IMeasWrap& wrap, const InstrumentRef& instrument) {
                      return wrap.StartPinHole(instrument, call.values.empty() ? 0 : int(call.values.front()));
                  });
    RegisterStart("IMeasWrap::OnInstrumentMeasureRoundedSlot",
                  [](SelectionBodyCall&, IMeasWrap& wrap, const InstrumentRef& instrument) {
                      return wrap.StartRoundSlot(instrument);
                  });
    RegisterStart("IMeasWrap::OnInstrumentMeasureSquareSlot",
                  [](SelectionBodyCall&, IMeasWrap& wrap, const InstrumentRef& instrument) {
                      return wrap.StartSquareSlot(instrument);
                  });
    RegisterStart("IMeasWrap::OnInstrumentMeasure2PtPinHoleCenter",
                  [](SelectionBodyCall&, IMeasWrap& wrap, const InstrumentRef& instrument) {
                      return wrap.StartTwoPointPinHole(instrument);
                  });
    // The picks after the instrument are the objects, in pick order.
    RegisterStart("IMeasWrap::OnInstrumentMeasureObjectDeviations",
                  [](SelectionBodyCall& call, IMeasWrap& wrap, const InstrumentRef& instrument) {
                      BKWObArray<BlobRef> objects;
                      SelectionWrapper& selection = *call.doc.m_pSelection;
                      for (int i = 1; i < selection.GetSelectedCount(); ++i)
                          if (const BlobRef* object = selection.GetSelectedBlobRef(i))
                              objects.Add(new BlobRef(*object));
                      return wrap.StartPointToObjects(instrument, objects);
                  });
    SelectionBodies::Register("IMeasWrap::OnSelectPoint", [](SelectionBodyCall& call) {
        if (const TargetRef* point = call.doc.m_pSelection->GetSelectedTargetRef(0))
            call.doc.GetMeasWrap().SetNominalOfPending(*point);
    });
    return true;
}();
} // namespace
