// Instrument > Automatic Measurement > Measure Batch of Vectors: the interface program measures every
// vector of a group into a point group the operator names.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWinApp.h"

namespace
{
// The instrument type whose interface program measures vector batches.
constexpr WORD kVectorBatchTypeCode = 85;

// Registers the handler that turns two picks, an instrument and a vector group, into a call of
// MeasureBatchOfVectors. The handler checks just the kinds of the picks; the method checks that
// they still exist and suit the task.
const bool g_batchOfVectorsBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentAutomaticMeasurementMeasureBatchOfVectors",
                              [](SelectionBodyCall& call) {
                                  CTDoc& doc = call.doc;
                                  doc.EndSelectionMode();
                                  SelectionWrapper& picks = *doc.m_pSelection;
                                  // A count above 1 covers both indices read here, and a failed
                                  // first cast skips the second, so one message serves for both
                                  // picks.
                                  const auto* instrument =
                                      picks.GetSelectedCount() > 1 ? dynamic_cast<InstrumentRef*>(picks.GetSelectedRef(0)) : nullptr;
                                  const auto* group = instrument ? dynamic_cast<BlobRef*>(picks.GetSelectedRef(1)) : nullptr;
                                  if (!instrument || !group) {
                                      AfxMessageBox(BKWLang.Get("Invalid object selected."));
                                      return;
                                  }
                                  // Copies are passed, so the call does not depend on the picks
                                  // staying in the selection while the name prompt is open.
                                  doc.MeasureBatchOfVectors(InstrumentRef(*instrument), BlobRef(*group));
                              });
    return true;
}();
} // namespace

bool CTDoc::MeasureBatchOfVectors(const InstrumentRef& instrumentRef, const BlobRef& groupRef)
{
    CollectionArray& database = GetDatabase();
    // The reference is validated before it is resolved; an invalid one ends in the same message as
    // an unsupported instrument type.
    Instrument* instrument = database.IsValidInstrumentRef(instrumentRef) ? database.GetInstrument(instrumentRef) : nullptr;
    if (!instrument || instrument->GetTypeCode() != kVectorBatchTypeCode) {
        AfxMessageBox(BKWLang.Get("This function is not supported by the instrument you selected."));
        return false;
    }
    // The cast admits vector groups alone, so a valid reference to a point group is refused as
    // well.
    auto* vectors = database.IsValidBlobRef(groupRef) ? dynamic_cast<VectorContainer*>(database.GetBlob(groupRef)) : nullptr;
    Collection* collection = vectors ? database.GetCollection(groupRef) : nullptr;
    if (!vectors || !collection) {
        AfxMessageBox(BKWLang.Get("Invalid object selected."));
        return false;
    }
    const CollectionBlobs& blobs = collection->GetBlobs();
    // The proposal derives from the vector group: one called Edge is offered as "Edge Measured",
    // altered if that name is taken.
    CString name = blobs.MakeUniqueGroupName(vectors->GetName() + BKWLang.Get(" Measured"), TRUE);
    if (!AskUser(BKWLang.Get("Group to contain measurements"), name))
        return false;
    // The operator may have typed the name of an existing group, so the answer is made unique
    // again before it is sent.
    name = blobs.MakeUniqueGroupName(name, TRUE);
    return instrument->SendBatchVectors(*vectors, name);
}
