// CTDoc: the services the instruments use: length units, measurement use, nominal points,
// inspection picks and adding instruments.
#include "document/CTDoc.h"

#include "document/ProgramRights.h"
#include "document/ProgramServices.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

// Ties the end of an instrument drag to its command name at load time.
const bool g_dragBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentDragPosition",
                              [](SelectionBodyCall& call) { call.doc.EndInstrumentDrag(); });
    return true;
}();

// Indexed by the document's unit number: metre, centimetre, millimetre, foot, inch. The order is
// part of the meaning, and kInches must stay the index of 0.0254.
const double kMetresPerUnit[] = {1.0, 0.01, 0.001, 0.3048, 0.0254};
constexpr int kInches = 4;

// The instrument class of each class kind of the model list.
const char* const kClassOfKind[] = {
    nullptr,           "Theodolite",     "EDMTheodolite", "XYZDevice",        "CMM",
    "AuxiliaryDevice", "LaserProjector", "DigitalLevel",  "XYZNetworkDevice", "CameraXYZNetworkDevice"};

// A unit number outside the table, negative ones included, is taken as inches, so the result is
// never zero and can be divided by.
double MetresPerUnit(int unit)
{
    return unit >= 0 && unit < int(sizeof kMetresPerUnit / sizeof kMetresPerUnit[0]) ? kMetresPerUnit[unit]
                                                                                     : kMetresPerUnit[kInches];
}

} // namespace

// Kinds 1 to 9 have a class. Kind 0 holds the null slot and is turned away with anything past the
// end, so a null name never reaches the lookup.
const CRuntimeClass* CTDoc::InstrumentClassOfKind(WORD classKind)
{
    if (classKind < 1 || classKind >= sizeof kClassOfKind / sizeof kClassOfKind[0])
        return nullptr;
    // The class is found by name at run time. The derivation test is what makes the static_cast in
    // AddInstrument valid.
    const CRuntimeClass* cls = CRuntimeClass::FromName(kClassOfKind[classKind]);
    return cls && cls->IsDerivedFrom(RUNTIME_CLASS(Instrument)) ? cls : nullptr;
}

// Multiply a length in fromUnit by this to get it in toUnit: inches to millimetres is 0.0254 /
// 0.001 = 25.4.
double CTDoc::UnitConversionFactor(int fromUnit, int toUnit)
{
    return MetresPerUnit(fromUnit) / MetresPerUnit(toUnit);
}

CString CTDoc::FormatNumber(double value) const
{
    CString text;
    // The star takes the number of decimals from the job: with 3, the value 1.5 becomes "1.500".
    text.Format("%0.*f", m_nDecimalPlaces, value);
    return text;
}

// Used wherever a length fixed in inches is needed in the job's units.
double CTDoc::InchesToUnitsFactor() const
{
    return UnitConversionFactor(kInches, m_nUnits);
}

double CTDoc::UnitsToInchesFactor() const
{
    return 1.0 / InchesToUnitsFactor();
}

// Works in the active collection and creates the group if it is not there yet. SetOrAddTarget
// gives the index that, joined to the group reference, makes up point; on false, point is not
// written.
bool CTDoc::SetOrAddNominalPoint(TargetRef& point, const CString& group, const CString& name, const Vector& position)
{
    Collection* collection = GetDatabase().GetActiveCollection();
    if (!collection)
        return false;
    BlobIndex groupIndex = collection->GetBlobs().FindOrCreateGroup(group, true);
    BlobRef groupRef(collection->GetIndex(), groupIndex);
    Container* points = GetDatabase().GetTargetGroup(groupRef);
    if (!points)
        return false;
    point = TargetRef(groupRef, points->SetOrAddTarget(position, name));
    return true;
}

// The option and the instrument are stored before the views begin the selection, because the pick
// is completed later, after this call has returned.
void CTDoc::BeginInstrumentInspection(const InstrumentRef& instrument, LONG kind)
{
    m_nPlanarityOption = kind;
    *m_pInspectionInstrument = instrument;
    // Kind 1 asks for a circle and any other value for a plane. The hint is a local object, so
    // views may use it only while UpdateAllViews is running.
    ViewHint::SelectionStart start(kind == 1 ? SelectionMode::SelectCircleToInspect : SelectionMode::SelectPlaneToInspect,
                                   nullptr);
    UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
}

// Switches every measurement of one point together. Passing false for refresh lets a caller treat
// many points and update the tree and view once at the end.
void CTDoc::SetTargetMeasurementsActive(Target& point, bool active, bool refresh)
{
    CollectionArray& database = GetDatabase();
    const TargetShotList& measurements = point.GetMeasurementList();
    for (unsigned long i = 0; i < measurements.GetSize(); ++i)
        if (database.IsValidMeasurementRef(*measurements.GetAt(i)))
            database.GetMeasurement(*measurements.GetAt(i))->SetActive(active);
    TargetRef reference;
    // Recomputed once, after all flags are set, so the point is not worked out from a
    // half-switched list. If the point has no reference in the database, its label is still
    // updated.
    if (database.FindTargetRef(&point, reference))
        RecomputeTarget(reference);
    point.UpdateTreeLabel();
    if (refresh)
        UpdateTreeAndView();
}

// Adds an instrument by its type name and starts its interface program. A name that is unknown or
// fits more than one type is reported and nothing is added.
bool CTDoc::QuickStartInstrument(const CString& typeName)
{
    ProgramServices* program = ProgramServices::Get();
    AddInstrumentOptions options;
    WORD code = 0;
    if (!program || !program->GetInstrumentList().FindCodeByName(typeName, code)) {
        CString message;
        message.Format("Quick Start instrument name not recognized or not unique:\n%s", typeName);
        AfxMessageBox(message, MB_OK);
        return false;
    }
    options.m_typeCode = SHORT(code);
    options.m_modelCode = 39;
    options.m_launchInterface = 1;
    InstrumentRef added;
    // Refresh is off because the same two updates follow below, once the whole addition is done.
    if (!AddInstrument(options, added, nullptr, nullptr, false))
        return false;
    UpdateAllViews(nullptr, ViewHint::ZoomToFitPending);
    UpdateTreeAndView();
    return true;
}

// Type, model, class and collection are all settled before anything is created, so a failure
// leaves the job as it was. out is written only on success.
bool CTDoc::AddInstrument(const AddInstrumentOptions& options, InstrumentRef& out, Collection* collection,
                          const Transform* placement, bool refresh)
{
    if (!collection)
        collection = GetDatabase().GetActiveCollection();
    ProgramServices* program = ProgramServices::Get();
    const int row = program ? program->GetInstrumentList().FindType(options.m_typeCode) : -1;
    // With no program services row is -1, and the test stops there before program is used.
    if (row < 0 || program->GetInstrumentList().FindBaseModel(options.m_modelCode) < 0) {
        AfxMessageBox(BKWLang.Get("Problem with Instrument Database!\n"));
        return false;
    }
    const InstrumentType& type = *program->GetInstrumentList().GetAt(static_cast<unsigned long>(row));
    const CRuntimeClass* cls = InstrumentClassOfKind(type.m_classKind);
    if (!cls) {
        AfxMessageBox(BKWLang.Get("Undefined Instrument type!"));
        return false;
    }
    // Tested after the type checks, so their messages come first; having no collection gives no
    // message.
    if (!collection)
        return false;

    // Worked out before the new instrument joins the collection, otherwise it would count among
    // the instruments to keep clear of.
    Transform place;
    if (placement)
        place = *placement;
    else
        place =
            ComputeNewInstrumentPlacement(options.m_inWorkingFrame != 0, options.m_placementAxis, options.m_spacing);

    auto* instrument = static_cast<Instrument*>(cls->CreateObject());
    collection->GetInstruments().Add(instrument);
    instrument->GetMeasurements().EnsureLiveRecord();
    instrument->SetPlacement(place);
    instrument->SetTypeCode(options.m_typeCode);
    instrument->SetModelCode(options.m_modelCode);
    // LoadInstrumentModel is handed only the instrument, so the type and model codes are set
    // beforehand.
    LoadInstrumentModel(instrument, true);
    if (refresh) {
        UpdateAllViews(nullptr, ViewHint::ZoomToFitPending);
        UpdateTreeAndView();
    }
    // A received copy is only watched: its instruments are linked in the program that serves it.
    if (!m_bRemoteMonitorCopy && m_instrumentLinksPermitted && HasRight(SecurityRight::Measure))
        instrument->CreateListeningSocket();
    CString entry;
    entry.Format("%s: %s", BKWLang.Get("Added Instrument"), instrument->GetFullName());
    AddLogEntry(entry, LogEntry::eOperation);
    out = instrument->GetRef();
    // The result of the launch is not used: the instrument stays in the job and the method still
    // returns true.
    if (options.m_launchInterface)
        instrument->LaunchInterface(true, false, "");
    SetModifiedFlag(TRUE);
    return true;
}

// Finds a place for a new instrument by going out from the start point along one axis in whole
// steps until it stands clear of the others. Lengths are in job units, except the spacing, which
// arrives in inches.
Transform CTDoc::ComputeNewInstrumentPlacement(bool relativeToWorkingFrame, int axis, double spacingInches) const
{
    // A negative spacing asks for the default of 50 inches, which is 1270 in a job kept in
    // millimetres. A NaN fails this test, stays as it is and is dealt with in the next step.
    const double spacing = spacingInches < 0 ? 50.0 : spacingInches;
    // A spacing that is no number at all steps nowhere.
    const double step = std::isfinite(spacing) ? spacing * InchesToUnitsFactor() : 0.0;
    // The options come from stored favourites too; an axis outside X, Y and Z is taken as X.
    const Vector unit(axis == 1 ? 0.0 : axis == 2 ? 0.0 : 1.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0);
    const Transform& working = GetWorkingTransform();
    // Points offset along the chosen axis: start + offset * direction.
    const Vector start = relativeToWorkingFrame ? working.GetTranslation() : Vector(0, 0, 0);
    // Only the rotation is applied, since a direction must not pick up the frame's position.
    const Vector direction = relativeToWorkingFrame ? working.MultiplyRot(unit) : unit;

    BKWObArray<InstrumentRef> refs;
    GetDatabase().GetAllInstrumentRefs(refs);
    std::vector<Vector> standing;
    for (unsigned long i = 0; i < refs.GetSize(); ++i)
        if (const Instrument* instrument = GetDatabase().GetInstrument(*refs.GetAt(i)))
            standing.push_back(instrument->GetPlacement().GetTranslation());

    Transform place;
    // The first instrument goes one step from the start with no clearance to check. It takes the
    // working rotation only when placed relative to the working frame; later ones take it in
    // either case.
    if (refs.GetSize() == 0) {
        if (relativeToWorkingFrame)
            place.SetRotation(working);
        place.SetTranslation(start + direction * step);
        return place;
    }
    place.SetRotation(working);
    // A zero step could never move away from an instrument and is a divisor further down, so the
    // place is returned with only its rotation set.
    if (!(step > 0))
        return place;

    // The first whole step at least 10 inches from every instrument. Rather than walking step by step
    // (a tiny spacing would take forever), jump past each instrument that is too close: the offsets
    // within the clearance of an instrument at p are those between the roots of |start + t d - p| = r.
    const double clearance = 10.0 * InchesToUnitsFactor();
    // This is 1 for an exact unit vector; keeping it in the formula allows for a rotated direction
    // whose length is slightly off.
    const double a = direction.Dot(direction);
    double offset = step;
    // Jumping past one instrument can land beside another that was already checked, so passes
    // repeat until one goes through without a move. The offset only ever grows.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Vector& p : standing) {
            const Vector point = start + direction * offset;
            // Written as a negated comparison so that a distance that is not a number counts as
            // clear and cannot keep the loop going.
            if (!(point.Distance(p) < clearance))
                continue;
            const Vector from = start - p;
            const double b = direction.Dot(from);
            const double c = from.Dot(from) - clearance * clearance;
            // The larger root is where the line leaves the clearance. In inches, with step 4 and
            // an instrument at the start point, b is 0 and c is -100, so beyond is 10 and the next
            // whole step is ceil(2.5) * 4 = 12. The max keeps a rounding error from putting a
            // negative number under the root.
            const double beyond = (-b + std::sqrt(std::max(0.0, b * b - a * c))) / a;
            double next = std::ceil(beyond / step) * step;
            // Rounding can put the computed step at or before the present offset; going on by one
            // step keeps the search moving.
            if (!(next > offset))
                next = offset + step;
            // At a very large offset, adding the step may change nothing, so the next
            // representable number is taken to make sure of progress.
            if (!(next > offset))
                next = std::nextafter(offset, std::numeric_limits<double>::infinity());
            offset = next;
            moved = true;
        }
    }
    place.SetTranslation(start + direction * offset);
    return place;
}

void CTDoc::EndInstrumentDrag()
{
    EndSelectionMode();
}
