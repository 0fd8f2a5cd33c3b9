#pragma once
// One point of a point group: a named world position, nominal or computed from the measurements
// that instruments took of it, with its offsets, its measurement references, the Monte Carlo
// uncertainty field of its position, auxiliary sensor data and an optional point tolerance. Other
// items address it by TargetRef; its group draws it.
#include "document/database/DatabaseItem.h"
#include "gdt/PointToleranceWrapper.h"
#include "instruments/AuxiliaryDataWrapper.h"
#include "objects/TargetShotList.h"
#include "olmarek/Vector.h"
#include "platform/core/Arrays.h"
#include "uncertainty/TarvoUncertaintyField.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

class TargetRemoval;
class BlobRef;
class CollectionArray;
class CollectionRef;
class CTDoc;
class InstrumentRef;
class MeasurementRef;
class MergeHelper;
class TargetRef;

class Target : public DatabaseItem
{
    DECLARE_SERIAL(Target)
public:
    // Version of the point's record in the job file.
    static constexpr BYTE kVersion = 10;

    Target() { NoteEdit(); }
    ~Target() override { NoteEdit(); }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    void Serialize(CArchive& ar) override;

    // A count that moves on after any point was made, destroyed, renamed, given out for change (the
    // changeable GetPosition), shown or hidden, read or scaled, or any group's list of points was given
    // out for change: copies of positions kept elsewhere stay good while it stands still. Cheap enough for
    // loops over every point; a write through a pointer taken earlier is seen if the pointer was
    // taken after the count was last read.
    static std::uint64_t GetEditCount() noexcept
    {
        if (s_edited.load(std::memory_order_relaxed) && s_edited.exchange(false, std::memory_order_acq_rel))
            return s_editCount.fetch_add(1, std::memory_order_acq_rel) + 1;
        return s_editCount.load(std::memory_order_acquire);
    }
    static void NoteEdit() noexcept
    {
        if (!s_edited.load(std::memory_order_relaxed))
            s_edited.store(true, std::memory_order_release);
    }

    // Points are made and destroyed by the million (a job opened, a file imported): their blocks come
    // from a pool of their size rather than one heap call each.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // The node shows the name, with image 4 when measured and 3 when not.
    void UpdateTreeLabel() override;
    int InsertIntoTree(HTREEITEM parent) override;
    // Child nodes: the coordinates, then one line per auxiliary reading.
    void PopulateTreeChildren() override;
    void RefreshTreeChildren() override;
    // Popup "Point" of the job tree's menu, with Show and Highlight checked as the point is.
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // "Properties": the document's point information for this point.
    void ShowProperties() override;
    void ToggleShow() override;
    void ToggleHighlight() override;
    // Centres the 3-D view on the point and turns the view about it (view/navigation/).
    void CenterInView() override;
    void SetAllMeasurementsActive(bool active) override;
    // "Add Watch Window": a point watch of the first live instrument on this point.
    void AddWatchWindow() override;
    // "Point at Target": the first live instrument aims at the point; without one nothing happens.
    void PointAt() override;
    // Asks first; the point and every reference to it go.
    void Delete() override;
    // The tree's "Tolerance": the point's own tolerance in "Point Tolerance".
    void EditTolerance() override { Extra().tolerance.EditTolerance(); }
    // While a step waits for one point or several, a point under its group's node becomes the pick
    // (one point: then the next step) or is toggled among the picked points (view/selection/).
    int OnDoubleClick() override;
    // "Rename Point": new collection, group and name.
    void Rename() override;
    bool IsHidden() override;
    bool IsHighlighted() override { return m_highlighted != 0; }
    virtual void SetHighlighted(bool highlighted) { m_highlighted = highlighted ? 1 : 0; }
    // The position, and the unit direction from it to the point.
    virtual bool ProjectPoint(const Vector& point, Vector& closest, Vector& direction);

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name)
    {
        NoteEdit();
        m_name = name;
    }
    CStringArray& GetNoteLines() { return Extra().notes; }
    const CStringArray& GetNoteLines() const { return Extra().notes; }
    // The position in the document's working frame, at its decimal places, separated by blanks.
    CString FormatCoordinates(const CTDoc& doc) const;
    // The note lines, each followed by ";".
    CString GetNotesText() const;
    // World position; callers may change it through the pointer.
    Vector* GetPosition()
    {
        NoteEdit();
        return &m_position;
    }
    const Vector* GetPosition() const { return &m_position; }
    double GetOffset1() const { return m_rare ? Rare().offset1 : 0.0; }
    double GetOffset2() const { return m_rare ? Rare().offset2 : 0.0; }
    void SetOffsets(double offset1, double offset2);

    bool IsMeasured() const { return m_measured != 0; }
    void SetMeasured(bool measured) { m_measured = measured ? 1 : 0; }
    bool IsComputed() const { return m_computed != 0; }
    void SetComputed(bool computed) { m_computed = computed ? 1 : 0; }
    bool IsShown() const { return m_shown != 0; }
    void SetShown(bool shown)
    {
        NoteEdit();
        m_shown = shown ? 1 : 0;
    }
    bool HasElevation() const { return m_hasElevation != 0; }
    void SetHasElevation(bool hasElevation) { m_hasElevation = hasElevation ? 1 : 0; }
    // Whether the point takes part in a relocation fit of the build points mode; set unless the mode
    // cleared it around its fit. Not stored.
    bool IsAnchorMarked() const { return m_anchorMark != 0; }
    void SetAnchorMark(bool marked) { m_anchorMark = marked ? 1 : 0; }
    // The result of a ray intersection: the flag, the RMS pointing error and the worst apex angle.
    bool IsIntersectionResult() const { return Extra().intersection != 0; }
    void SetIntersectionResult(bool intersection, double pointingErrorRms, double apexAngle);
    double GetPointingErrorRms() const { return Extra().pointingErrorRms; }
    double GetApexAngle() const { return Extra().apexAngle; }
    // The flag is set and the apex angle, rounded to 8 decimals, is not 0.
    bool HasIntersectionResult() const;

    // The changeable accessors below make the point's rarely used part when it has none.
    TarvoUncertaintyField& GetUncertaintyField() { return Extra().uncertainty; }
    const TarvoUncertaintyField& GetUncertaintyField() const { return Extra().uncertainty; }
    TargetShotList& GetMeasurementList() { return Extra().measurements; }
    const TargetShotList& GetMeasurementList() const { return Extra().measurements; }
    bool HasMeasurements() const { return m_rare && Rare().measurements.GetSize() != 0; }
    AuxiliaryDataWrapper& GetAuxiliaryData() { return Extra().auxData; }
    const AuxiliaryDataWrapper& GetAuxiliaryData() const { return Extra().auxData; }
    PointToleranceWrapper& GetTolerance() { return Extra().tolerance; }
    const PointToleranceWrapper& GetTolerance() const { return Extra().tolerance; }

    // Position, offsets, uncertainty field and tolerance.
    void Scale(double factor);
    // A new point with the name, position, notes, shown flag and offsets; the rest at construction values.
    Target* Clone() const;
    // Takes the name, position, notes and offsets of the source.
    void CopyValues(const Target& source);
    // The time of the first measurement; the current time without one.
    LONGLONG GetTime(const CollectionArray& database) const;
    // Clears the measured flag; unless keepMeasurements, the measurements are set inactive too.
    void ClearMeasuredFlag(bool keepMeasurements);

    // Reference upkeep, called by the point's group.
    bool OnCollectionRemoved(const CollectionRef& removed);
    bool OnInstrumentRemoved(const InstrumentRef& removed);
    bool OnMeasurementRemoved(const MeasurementRef& removed);
    void OnBlobRemoved(const BlobRef& removed);
    void OnBlobMoved(const BlobRef& from, const BlobRef& to);
    int OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    void RemapCollectionIndices(MergeHelper& tables);
    // A point holds no reference to another point: a removal leaves it as it is.
    void OnTargetRemoved(const TargetRemoval&) {}

private:
    // After the measurement list lost references: a point without measurements is no longer measured.
    bool AfterMeasurementUpkeep(bool removed);

    // What most points never have, kept apart (the item's rare part) so that a plain point stays small.
    struct Extras : RarePart {
        double offset1 = 0.0;
        double offset2 = 0.0;
        CStringArray notes;
        TarvoUncertaintyField uncertainty;
        BYTE intersection = 0;
        double pointingErrorRms = 0.0;
        double apexAngle = 0.0;
        TargetShotList measurements;
        AuxiliaryDataWrapper auxData;
        PointToleranceWrapper tolerance;

        bool IsEmpty() const;
    };
    // What a blank rarely used part writes between the point's own fields, made once.
    struct BlankRecord;
    static const BlankRecord& Blank();
    static BlankRecord MakeBlankRecord();
    // One of the rarely used part's runs of the record, 0 to 3 in record order.
    static void StoreExtrasRun(CArchive& ar, Extras& extra, int run);
    // The record after the name: the point's own fields with the four runs between them.
    template <class Out, class Runs>
    void WriteRest(Out& out, Runs&& runs) const;
    // The rest of a record whose rarely used part is blank, read in one run; false, reading nothing,
    // when its bytes differ from the blank ones.
    bool ReadBlankRest(CArchive& ar);
    void ReadRest(CArchive& ar, BYTE version);

    // Made when missing.
    Extras& Extra();
    // A shared empty one when missing.
    const Extras& Extra() const;
    // The part that is there: a point's rare part is always its Extras.
    Extras& Rare() { return static_cast<Extras&>(*m_rare); }
    const Extras& Rare() const { return static_cast<const Extras&>(*m_rare); }

    // The flags first, in the item's padding.
    BYTE m_highlighted = 0;
    BYTE m_measured = 0;
    BYTE m_computed = 0;
    BYTE m_shown = 1;
    BYTE m_hasElevation = 0;
    BYTE m_anchorMark = 1;
    CString m_name;
    Vector m_position;

    static inline std::atomic<bool> s_edited{false};
    static inline std::atomic<std::uint64_t> s_editCount{0};
};
