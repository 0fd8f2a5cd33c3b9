// Target: the point's values, its job-file record and its reference upkeep.
#include "objects/Target.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/level/LevelShot.h"
#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SlotPool.h"
#include "platform/ui/CTreeCtrl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <ctime>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

IMPLEMENT_SERIAL(Target, CObject, 0)

namespace
{
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kTargetsPooled = false; // each point its own heap block, so that the sanitizer watches it
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kTargetsPooled = false;
#else
constexpr bool kTargetsPooled = true;
#endif
#else
constexpr bool kTargetsPooled = true;
#endif

// The pool is made at first use, and its blocks fit exactly one Target.
platform::SlotPool& TargetPool()
{
    // Never destroyed: points deleted while the program ends still give their blocks back.
    static auto* pool = new platform::SlotPool(sizeof(Target));
    return *pool;
}
} // namespace

void* Target::operator new(std::size_t size)
{
    // A derived class of another size would not fit a pool block and goes to the general heap.
    if (!kTargetsPooled || size != sizeof(Target))
        return ::operator new(size);
    return TargetPool().Allocate();
}

void Target::operator delete(void* block, std::size_t size) noexcept
{
    // Must be the same test as in operator new, or a block would go back to the wrong allocator.
    // The virtual destructor makes the size that of the object really deleted, even through a base
    // pointer.
    if (!kTargetsPooled || size != sizeof(Target))
        ::operator delete(block);
    else
        TargetPool().Free(block);
}

namespace
{
// Whether a double is +0.0: a stored -0.0 or NaN keeps its own bits.
bool IsPositiveZero(double value) { return std::bit_cast<std::uint64_t>(value) == 0; }
} // namespace

// ReadRest throws away a part that passes this test, so a stored field added to Extras must be
// tested here too, or its value is lost on reading. The offsets are compared by bits, so that a
// stored -0.0 keeps the part.
bool Target::Extras::IsEmpty() const
{
    return reportName.IsEmpty() && IsPositiveZero(offset1) && IsPositiveZero(offset2) && notes.IsEmpty() &&
           !uncertainty.HasSamples() && !intersection && pointingErrorRms == 0.0 && apexAngle == 0.0 &&
           measurements.GetSize() == 0 && auxData.GetSize() == 0 && !tolerance.HasTolerance();
}

// On a changeable point even a mere look through this overload allocates the part; code that only
// reads should go through a const point, as PopulateTreeChildren does.
Target::Extras& Target::Extra()
{
    if (!m_rare)
        m_rare = std::make_unique<Extras>();
    return Rare();
}

const Target::Extras& Target::Extra() const
{
    // Shared by the points without a part, so it has to stay blank; handing it out as const keeps
    // callers from writing to it.
    static const Extras none;
    return m_rare ? Rare() : none;
}

namespace
{
// Carries the run number in its type, so that a generic lambda can use it as a tuple index through
// decltype(run)::value, while StoreExtrasRun takes it as a plain int.
template <int N>
constexpr std::integral_constant<int, N> kRun{};
} // namespace

struct Target::BlankRecord {
    // Intersection result; notes; uncertainty field, auxiliary data and tolerance; measurements.
    using Runs = std::tuple<std::array<BYTE, 17>, std::array<BYTE, 2>, std::array<BYTE, 11>, std::array<BYTE, 2>>;
    // The runs add up to 32 bytes and the point's own fields to 4 + 16 + 24, so the rest of a
    // plain record is 76 bytes. The first run, for instance, is two doubles and a byte, 17.
    Runs runs;
    // Measured, computed, shown and elevation flags, two offsets, the position and the runs.
    static constexpr std::size_t kRestBytes =
        4 + 2 * sizeof(double) + 3 * sizeof(double) +
        std::apply([](const auto&... run) { return (run.size() + ...); }, Runs{});
};

Target::BlankRecord Target::MakeBlankRecord()
{
    // The runs as a blank part writes them through a memory archive, checked against their sizes.
    BlankRecord record;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    Extras extras;
    // A default point drives the writing only to put the runs in their places; its own field bytes
    // are not kept, but they count in the size check at the end.
    Target().WriteRest(ar, [&](auto run) {
        // Fields still in the archive's buffer would be missing from the start offset, and a run
        // left there would measure too short, hence a flush on either side.
        ar.Flush();
        const std::size_t from = file.Data().size();
        StoreExtrasRun(ar, extras, run);
        ar.Flush();
        auto& bytes = std::get<decltype(run)::value>(record.runs);
        // Stops a change in what notes, uncertainty, auxiliary data, tolerance or measurements
        // write from shifting the fields behind it in plain records.
        if (file.Data().size() - from != bytes.size())
            throw std::logic_error("a blank part of a point writes a run of another size");
        std::copy_n(file.Data().begin() + std::ptrdiff_t(from), bytes.size(), bytes.begin());
    });
    ar.Close();
    if (file.Data().size() != BlankRecord::kRestBytes)
        throw std::logic_error("a point's record has another size than its blank form");
    return record;
}

inline const Target::BlankRecord& Target::Blank()
{
    // Built once, at the first plain point written or the first current-version record read. If
    // MakeBlankRecord throws, the static stays unmade and the next call tries again.
    static const BlankRecord blank = MakeBlankRecord();
    return blank;
}

void Target::StoreExtrasRun(CArchive& ar, Extras& extra, int run)
{
    // The order within a run is part of the file format and must match the reads in ReadRest; the
    // default case is run 3.
    switch (run) {
    case 0:
        ar << extra.pointingErrorRms << extra.intersection << extra.apexAngle;
        break;
    case 1:
        extra.notes.Serialize(ar);
        break;
    case 2:
        extra.uncertainty.Serialize(ar);
        extra.auxData.Serialize(ar);
        extra.tolerance.Serialize(ar);
        break;
    default:
        extra.measurements.SerializeObArray(ar);
        break;
    }
}

// Both ways of storing pass through here, so a plain point and one with a part share one layout.
// Out is the archive or a run writer, and runs supplies the bytes of each run. A change of order
// here must be repeated in ReadBlankRest and ReadRest.
template <class Out, class Runs>
void Target::WriteRest(Out& out, Runs&& runs) const
{
    out << m_measured << m_computed;
    runs(kRun<0>);
    out << m_shown << GetOffset1();
    runs(kRun<1>);
    out << GetOffset2();
    runs(kRun<2>);
    out << m_hasElevation;
    runs(kRun<3>);
    out << m_position.x << m_position.y << m_position.z;
}

void Target::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_name;
        if (m_rare) {
            WriteRest(ar, [&](int run) { StoreExtrasRun(ar, Rare(), run); });
            return;
        }
        // Most points have no rarely used part: its blank runs go with the point's fields in one go.
        const BlankRecord& blank = Blank();
        // Exactly kRestBytes are reserved, so WriteRest has to fill precisely that many;
        // MakeBlankRecord has checked the size.
        CArchive::RunWriter out = ar.BeginWriteRun(BlankRecord::kRestBytes);
        WriteRest(out, [&](auto run) { out.Put(std::get<decltype(run)::value>(blank.runs)); });
        ar.EndRun(out);
        return;
    }
    // Only reading changes the position, so storing leaves copies kept elsewhere good.
    NoteEdit();
    BYTE version;
    ar >> version >> m_name;
    // The short way is tried for the current version only, since the blank runs have its layout.
    // When it fails, the archive still stands behind the name and ReadRest starts from there.
    if (version != kVersion || !ReadBlankRest(ar))
        ReadRest(ar, version);
}

// Values go into locals until every blank run has matched; an early return thus leaves both the
// point and the archive position as they were, because EndRun is not reached.
bool Target::ReadBlankRest(CArchive& ar)
{
    CArchive::RunReader in = ar.BeginReadRun(BlankRecord::kRestBytes);
    if (!in)
        return false;
    const auto& [intersection, notes, fields, measurements] = Blank().runs;
    BYTE measured, computed, shown, hasElevation;
    double offset1, offset2;
    Vector position;
    in >> measured >> computed;
    if (!in.Skip(intersection))
        return false;
    in >> shown >> offset1;
    if (!in.Skip(notes))
        return false;
    in >> offset2;
    if (!in.Skip(fields))
        return false;
    in >> hasElevation;
    if (!in.Skip(measurements))
        return false;
    in >> position.x >> position.y >> position.z;
    ar.EndRun(in);
    m_measured = measured;
    m_computed = computed;
    m_shown = shown;
    m_hasElevation = hasElevation;
    m_position = position;
    // The old part must go before the offsets are set: the other order would drop them with it.
    // SetOffsets then makes a new part only if an offset needs one.
    m_rare.reset();
    SetOffsets(offset1, offset2);
    return true;
}

void Target::ReadRest(CArchive& ar, BYTE version)
{
    // The rarely used part is read into a spare one, which a point keeps only when something was read
    // into it. An empty part equals a new one, so the spare serves the next point.
    static thread_local std::unique_ptr<Extras> spare;
    // The spare is taken out while it is filled. If reading throws, the half-filled part is
    // destroyed and the next point starts with a new one instead of stale values.
    std::unique_ptr<Extras> extra = spare ? std::move(spare) : std::make_unique<Extras>();
    ar >> m_measured;
    // Each field is read only from the version that introduced it. A version 3 record holds the
    // measured flag, computed flag, intersection result, shown flag and first offset, then goes
    // straight to the position.
    if (version >= 1)
        ar >> m_computed >> extra->pointingErrorRms >> extra->intersection >> extra->apexAngle;
    if (version >= 2)
        ar >> m_shown;
    if (version >= 3)
        ar >> extra->offset1;
    if (version >= 4)
        extra->notes.Serialize(ar);
    if (version >= 5)
        ar >> extra->offset2;
    if (version >= 6)
        extra->uncertainty.Serialize(ar);
    if (version >= 7)
        extra->auxData.Serialize(ar);
    if (version >= 8)
        extra->tolerance.Serialize(ar);
    if (version >= 9)
        ar >> m_hasElevation;
    if (version >= 10)
        extra->measurements.SerializeObArray(ar);
    m_position.Serialize(ar);
    // Keeps plain points small after the long way too, for instance when they come from an older
    // version.
    if (extra->IsEmpty()) {
        spare = std::move(extra);
        m_rare.reset();
    } else {
        m_rare = std::move(extra);
    }
}

CString Target::FormatCoordinates(const CTDoc& doc) const
{
    // The stored position is in world coordinates, so the inverse of the working transform brings
    // it into the working frame before rounding.
    const Vector working = doc.GetWorkingTransform().GetInverse().Multiply(m_position);
    const int places = doc.m_nDecimalPlaces;
    CString text;
    text.Format("%.*f %.*f %.*f", places, AdjustDoubleForRounding(working.x), places,
                AdjustDoubleForRounding(working.y), places, AdjustDoubleForRounding(working.z));
    return text;
}

void Target::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!m_treeItem || !tree)
        return;
    tree->SetItemText(m_treeItem, m_name);
    const int image = m_measured ? 4 : 3;
    tree->SetItemImage(m_treeItem, image, image);
    // The first child is the coordinates node; it is missing until PopulateTreeChildren has run,
    // and then there is nothing to update.
    HTREEITEM coordinates = tree->GetChildItem(m_treeItem);
    if (CTDoc* doc = GetCurrentDoc(); coordinates && doc)
        tree->SetItemText(coordinates, FormatCoordinates(*doc));
}

void Target::PopulateTreeChildren()
{
    CTreeCtrl* tree = GetTreeCtrl();
    CTDoc* doc = GetCurrentDoc();
    if (!m_treeItem || !tree || !doc)
        return;
    HTREEITEM child = tree->GetChildItem(m_treeItem);
    const CString coordinates = FormatCoordinates(*doc);
    if (child)
        tree->SetItemText(child, coordinates);
    else
        child = tree->InsertItem(coordinates, m_treeItem);
    // The const view matters: the changeable overload would give a plain point an empty part just
    // for opening its node.
    const Extras& extra = std::as_const(*this).Extra();
    CStringArray lines;
    if (m_hasElevation) {
        CollectionArray& database = doc->GetDatabase();
        for (unsigned long i = 0; i < extra.measurements.GetSize(); ++i) {
            const MeasurementRef& ref = *extra.measurements.GetAt(i);
            // A reference may no longer lead to a measurement, so it is checked before it is
            // followed; measurements other than level shots come out null and add no line.
            const auto* level = database.IsValidMeasurementRef(ref)
                                    ? DYNAMIC_DOWNCAST(LevelShot, database.GetMeasurement(ref))
                                    : nullptr;
            if (!level)
                continue;
            CString line;
            line.Format("Elevation = %f  relative to  %s", level->GetElevation(),
                        database.GetInstrument(ref)->GetFullName().GetString());
            lines.Add(line);
        }
    }
    for (unsigned long i = 0; i < extra.auxData.GetSize(); ++i) {
        const AuxiliaryShotData& reading = extra.auxData[i];
        CString line;
        // Only the first note line is shown, cut to 25 characters.
        if (reading.m_notes.IsEmpty())
            line.Format("%s : %.5lf %s", reading.m_name, reading.m_value, reading.m_units);
        else
            line.Format("%s : %.5lf %s [ %.25s ]", reading.m_name, reading.m_value, reading.m_units,
                        reading.m_notes[0]);
        lines.Add(line);
    }
    // Nodes already there are overwritten in order and missing ones appended. With one line node
    // behind the coordinates and three lines to show, the first line replaces its text and two
    // nodes are added.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        const CString& line = lines[i];
        HTREEITEM next = tree->GetNextSiblingItem(child);
        if (next)
            tree->SetItemText(next, line);
        else
            next = tree->InsertItem(line, m_treeItem);
        child = next;
    }
}

void Target::RefreshTreeChildren()
{
    CTreeCtrl* tree = GetTreeCtrl();
    CTDoc* doc = GetCurrentDoc();
    // A collapsed node is left alone, and in an expanded one only the coordinates are renewed; the
    // reading lines change through PopulateTreeChildren.
    if (!m_treeItem || !tree || !doc || !(tree->GetItemState(m_treeItem, TVIS_EXPANDED) & TVIS_EXPANDED))
        return;
    if (HTREEITEM coordinates = tree->GetChildItem(m_treeItem))
        tree->SetItemText(coordinates, FormatCoordinates(*doc));
}

int Target::InsertIntoTree(HTREEITEM parent)
{
    if (!GetTreeCtrl())
        return 0;
    // A point holds one tree item at most: a second call relabels it where it is and ignores the
    // parent.
    if (m_treeItem)
        UpdateTreeLabel();
    else
        m_treeItem = InsertTreeItem(parent, TVI_LAST, m_name, m_measured ? 4 : 3, this, true);
    return 0;
}

bool Target::IsHidden()
{
    if (!m_shown)
        return true;
    // The document's switch hides points whose own flag is set; without a current document the
    // flag alone decides.
    CTDoc* doc = GetCurrentDoc();
    return doc && !doc->GetShowPoints();
}

bool Target::ProjectPoint(const Vector& point, Vector& closest, Vector& direction)
{
    closest = m_position;
    direction = point - m_position;
    direction.Normalize();
    return true;
}

CString Target::GetNotesText() const
{
    CString text;
    // The last line gets its separator as well: "a" and "b" give "a;b;", and no notes give an
    // empty text.
    for (const CString& line : Extra().notes)
        text += line + ";";
    return text;
}

void Target::SetIntersectionResult(bool intersection, double pointingErrorRms, double apexAngle)
{
    // Clearing a result that a plain point does not have must not allocate a part. A part that
    // exists takes the zeros and stays.
    if (!m_rare && !intersection && pointingErrorRms == 0.0 && apexAngle == 0.0)
        return;
    Extras& extra = Extra();
    extra.intersection = intersection ? 1 : 0;
    extra.pointingErrorRms = pointingErrorRms;
    extra.apexAngle = apexAngle;
}

void Target::SetOffsets(double offset1, double offset2)
{
    // The values a plain point already reports need no part. A -0.0 does get one, so that it is
    // stored again with its own bits.
    if (m_rare || !IsPositiveZero(offset1) || !IsPositiveZero(offset2)) {
        Extras& extra = Extra();
        extra.offset1 = offset1;
        extra.offset2 = offset2;
    }
}

bool Target::HasIntersectionResult() const
{
    // An angle such as 0.000000004 rounds to zero and counts as no result, even with the flag set.
    return IsIntersectionResult() && prec(GetApexAngle(), 8) != 0.0;
}

void Target::Scale(double factor)
{
    NoteEdit();
    m_position.Scale(factor);
    // Goes through SetOffsets so that a plain point with zero offsets stays plain under a positive
    // factor; with 25.4 an offset of 0.5 becomes 12.7.
    SetOffsets(GetOffset1() * factor, GetOffset2() * factor);
    if (!m_rare)
        return;
    Rare().uncertainty.Scale(factor);
    if (Rare().tolerance.HasTolerance())
        Rare().tolerance.ScaleLengths(factor);
}

// The caller owns the new point. It has no tree item, measurements, uncertainty or tolerance, and
// it counts as not measured.
Target* Target::Clone() const
{
    auto* copy = new Target;
    copy->m_name = m_name;
    copy->m_position = m_position;
    // Without this test the copy would get a part only to hold empty notes.
    if (m_rare && !Rare().notes.IsEmpty())
        copy->Extra().notes.Copy(Rare().notes);
    copy->m_shown = m_shown;
    copy->SetOffsets(GetOffset1(), GetOffset2());
    return copy;
}

void Target::CopyValues(const Target& source)
{
    NoteEdit();
    m_name = source.m_name;
    m_position = source.m_position;
    // A source without notes must also empty the notes held here, or the old ones would stay under
    // the new name; a plain target has none to clear.
    if (source.m_rare && !source.Rare().notes.IsEmpty())
        Extra().notes.Copy(source.Rare().notes);
    else if (m_rare)
        Rare().notes.RemoveAll();
    SetOffsets(source.GetOffset1(), source.GetOffset2());
}

LONGLONG Target::GetTime(const CollectionArray& database) const
{
    // A point without a measurement it can still find was taken now.
    if (!HasMeasurements() || !database.IsValidMeasurementRef(Rare().measurements[0]))
        return LONGLONG(std::time(nullptr));
    return database.GetMeasurement(Rare().measurements[0])->GetTime();
}

void Target::ClearMeasuredFlag(bool keepMeasurements)
{
    // A point not flagged as measured is left entirely alone, so its measurements keep their
    // active state.
    if (!m_measured)
        return;
    m_measured = 0;
    if (keepMeasurements)
        return;
    if (CTDoc* doc = GetCurrentDoc())
        doc->SetTargetMeasurementsActive(*this, false, false);
    UpdateTreeLabel();
}

bool Target::AfterMeasurementUpkeep(bool removed)
{
    // Tests the present state, not whether this removal took something: a point flagged as
    // measured but without measurements loses the flag at any such call. The argument is passed
    // through as the callers' result.
    if (!HasMeasurements()) {
        m_measured = 0;
        UpdateTreeLabel();
    }
    return removed;
}

bool Target::OnCollectionRemoved(const CollectionRef& removed)
{
    if (!m_rare)
        return AfterMeasurementUpkeep(false);
    // The result tells only about measurement references; a change in the tolerance is not
    // reported.
    bool dropped = Rare().measurements.RemoveRefsToCollection(removed);
    if (Rare().tolerance.HasTolerance())
        Rare().tolerance.OnCollectionRemoved(removed);
    return AfterMeasurementUpkeep(dropped);
}

bool Target::OnInstrumentRemoved(const InstrumentRef& removed)
{
    // A plain point skips the list and reports false, but still goes through the upkeep.
    return AfterMeasurementUpkeep(m_rare && Rare().measurements.RemoveRefsToInstrument(removed));
}

bool Target::OnMeasurementRemoved(const MeasurementRef& removed)
{
    return AfterMeasurementUpkeep(m_rare && Rare().measurements.RemoveRefsToMeasurement(removed));
}

void Target::OnBlobRemoved(const BlobRef& removed)
{
    // Of the point's data only the tolerance refers to objects, so the measured flag and the
    // measurements need no upkeep here.
    if (m_rare && Rare().tolerance.HasTolerance())
        Rare().tolerance.OnObjectRemoved(removed);
}

void Target::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    if (m_rare && Rare().tolerance.HasTolerance())
        Rare().tolerance.ReplaceObjectReference(from, to);
}

int Target::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    // Redirecting keeps the references, so the measured flag needs no check; a plain point reports
    // 0.
    return m_rare ? Rare().measurements.RedirectInstrument(from, to) : 0;
}

void Target::RemapCollectionIndices(MergeHelper& tables)
{
    if (!m_rare)
        return;
    // Measurements and tolerance both hold collection indices, so both must go through the same
    // tables in a merge.
    Rare().measurements.RemapCollectionIndices(tables);
    if (Rare().tolerance.HasTolerance())
        Rare().tolerance.RemapReferencesForMerge(tables);
}
