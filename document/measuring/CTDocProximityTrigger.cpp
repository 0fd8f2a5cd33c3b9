// Auto-correspond with proximity trigger: an instrument's interface program measures near the nominal
// points or vectors still pending, and the measurements take their names.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/AutoCorrProxTriggerWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DAutoMeasProxTriggerProp.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Sets up an instrument to measure near a group of nominal points or vectors and starts that mode.
// The registered body passes the picked instrument and group on, and the settings dialog is filled
// from the instrument's trigger mode. The accepted settings then go to the start method, which can
// also be called directly. That method refills the mode and its request, adds the nominals in the
// instrument's frame, writes a log entry and starts. Dialog values and arguments are in job units,
// while the request holds inches.
const bool g_proximityBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentAutomaticMeasurementAutoCorrespondWith",
                              [](SelectionBodyCall& call) {
                                  CTDoc& doc = call.doc;
                                  doc.EndSelectionMode();
                                  const InstrumentRef* instrument = doc.m_pSelection->GetSelectedInstrumentRef(0);
                                  const BlobRef* nominals = doc.m_pSelection->GetSelectedBlobRef(1);
                                  // If either pick is missing or of the wrong kind, the command
                                  // ends without a message.
                                  if (instrument && nominals)
                                      doc.AutoCorrespondProximityFromSelection(*instrument, *nominals);
                              });
    return true;
}();

// A null object fails both casts, so callers may pass the result of a failed lookup directly.
bool IsNominalGroup(const Blob* object)
{
    return dynamic_cast<const Container*>(object) || dynamic_cast<const VectorContainer*>(object);
}
} // namespace

bool CTDoc::AutoCorrespondProximityFromSelection(const InstrumentRef& instrumentRef, const BlobRef& nominalsRef)
{
    // The vector group is proposed in the active collection; without one nothing happens.
    CollectionArray& database = GetDatabase();
    Collection* active = database.GetActiveCollection();
    if (!active || !database.IsValidInstrumentRef(instrumentRef))
        return false;
    Blob* nominals = database.GetBlob(nominalsRef);
    if (!IsNominalGroup(nominals)) {
        AfxMessageBox(BKWLang.Get("Invalid object type.  Must be point group or vector group."));
        return false;
    }
    Collection* owner = database.GetCollection(nominalsRef);
    if (!owner)
        return false;
    // A reference to the mode kept by the instrument, not a copy, so resetting it has effect even
    // if the dialog is cancelled.
    AutoCorrProxTriggerWrapper& mode = database.GetInstrument(instrumentRef)->GetProximityTrigger();
    mode.Reset();
    DAutoMeasProxTriggerProp properties;
    // The proposed point group name is made unique in the collection that owns the nominals, the
    // vector group name in the active one. Nominals called A propose \"A measured\" and \"A
    // results\".
    properties.m_groupName = owner->GetBlobs().MakeUniqueGroupName(nominals->GetName() + " measured", TRUE);
    properties.m_vectorGroupName = active->GetBlobs().MakeUniqueName(nominals->GetName() + " results",
                                                                     RUNTIME_CLASS(VectorContainer), TRUE);
    properties.m_makeVectors = mode.m_makeVectors;
    properties.m_project = mode.GetRequest().m_project;
    double point = 0.0, axis = 0.0, ramp = 0.0;
    mode.GetRequest().GetTolerances(point, axis, ramp);
    // The request keeps its tolerances in inches and the dialog shows job units, so 0.1 appears as
    // 2.54 in a millimetre job. The start method converts back.
    const double toUnits = InchesToUnitsFactor();
    properties.m_pointThreshold = point * toUnits;
    properties.m_axisThreshold = axis * toUnits;
    properties.m_rampZone = ramp * toUnits;
    properties.m_vectorNominals = dynamic_cast<VectorContainer*>(nominals) != nullptr ? 1 : 0;
    DlgFontCode::PreModalWithFont(&properties, DAutoMeasProxTriggerProp::IDD);
    if (properties.DoModal() != IDOK)
        return false;
    // An empty vector group name is how the choice of no vectors is passed on. The final null
    // selects the active collection for the results.
    return StartAutoCorrespondProximity(instrumentRef, nominalsRef, properties.m_groupName,
                                        properties.m_pointThreshold, properties.m_axisThreshold,
                                        properties.m_project != 0, properties.m_rampZone, false,
                                        properties.m_makeVectors ? properties.m_vectorGroupName : CString(), false,
                                        nullptr);
}

// Returns false before touching the instrument's mode if the collection, the instrument or the
// nominals cannot be used; otherwise returns what the mode's start reports.
bool CTDoc::StartAutoCorrespondProximity(const InstrumentRef& instrumentRef, const BlobRef& nominalsRef,
                                         const CString& resultsGroup, double pointThreshold, double axisThreshold,
                                         bool project, double rampZone, bool showWatch, const CString& vectorGroup,
                                         bool makeUnmeasured, const CollectionRef* collectionRef)
{
    CollectionArray& database = GetDatabase();
    Collection* collection = collectionRef ? database.GetCollection(*collectionRef) : database.GetActiveCollection();
    // An invalid instrument leaves nominals null, which the group test below rejects. The
    // instrument can therefore be dereferenced after that test without one of its own.
    Blob* nominals = database.IsValidInstrumentRef(instrumentRef) ? database.GetBlob(nominalsRef) : nullptr;
    if (!collection || !IsNominalGroup(nominals))
        return false;
    Instrument& instrument = *database.GetInstrument(instrumentRef);
    AutoCorrProxTriggerWrapper& mode = instrument.GetProximityTrigger();
    // A mode still open is ended before the reset, and both come before the settings below, which
    // a later reset would undo.
    mode.EndOpenMode();
    mode.Reset();
    VXIPAutoMeasProximity& request = mode.GetRequest();
    const double toInches = UnitsToInchesFactor();
    request.SetTolerances(pointThreshold * toInches, axisThreshold * toInches, rampZone * toInches);
    // Made unique again here, because the name may come from another caller or have been checked
    // against a different collection.
    request.m_group = collection->GetBlobs().MakeUniqueGroupName(resultsGroup, TRUE);
    CString vectorName = vectorGroup;
    vectorName.Trim();
    // A name of blanks alone counts as empty after trimming and switches the vectors off.
    mode.m_makeVectors = vectorName.IsEmpty() ? 0 : 1;
    if (mode.m_makeVectors)
        mode.m_resultsGroupName = collection->GetBlobs().MakeUniqueName(vectorGroup, RUNTIME_CLASS(VectorContainer), TRUE);
    request.m_project = project ? 1 : 0;
    request.m_collection = collection->GetName();
    mode.m_pendingAtEnd = makeUnmeasured ? 1 : 0;
    mode.m_openWatchAtStart = showWatch ? 1 : 0;

    // Takes job positions into the instrument's own frame. The placement is in job units, so
    // positions are transformed first and scaled to inches after. With an unrotated instrument at
    // x = 100 mm, a nominal at x = 125.4 becomes 25.4 and then 1 inch.
    const Transform toInstrument = instrument.GetPlacement().GetInverse();
    if (auto* points = dynamic_cast<Container*>(nominals)) {
        const ContainerTargetArray& targets = points->GetTargets();
        for (unsigned long i = 0; i < targets.GetSize(); ++i)
            request.AddPoint(targets[i].GetName(), toInstrument * *targets[i].GetPosition() * toInches);
    } else {
        // The group test above admits two kinds and the first has been ruled out, so the static
        // cast can only meet a vector group.
        auto& vectors = static_cast<VectorContainer*>(nominals)->GetVectors();
        for (unsigned long i = 0; i < vectors.GetSize(); ++i) {
            const GVector& vector = vectors[i];
            // A direction is rotated but neither shifted nor scaled to inches. Normalizing drops
            // the length of the nominal vector, so the request gets only where it points.
            Vector direction = toInstrument.MultiplyRot(vector.m_vector);
            direction.Normalize();
            request.AddVector(vector.m_name, toInstrument * vector.m_base * toInches, direction);
        }
    }
    CStringArray lines;
    CString line;
    line.Format(BKWLang.Get("Nominals: %s, %s"), nominals->GetTypeNameTranslated().GetString(),
                nominals->GetFullName().GetString());
    lines.Add(line);
    // Comes after the request is filled, so the mode describes the settings and nominals of this
    // run.
    mode.GetLogInfo(lines);
    AddLogEntryWithLines(BKWLang.Get("Auto Correspond by proximity Measurement Mode INITIATED"), lines,
                         LogEntry::eOperation);
    // The log entry is already written at this point and stays even if the start returns false.
    return mode.Start();
}
