#pragma once
// What an interactive selection has gathered: the running mode and its step, the picked references,
// points, vectors, CAD faces and cloud points, and the receivers that tell a mode's body where its
// result goes. The document holds one for its whole life; nothing of it is stored in the job.
#include <memory>
#include <vector>

#include "document/database/CollectionRef.h"
#include "document/selection/SelectionMode.h"
#include "gdt/DatumRef.h"
#include "gdt/FeatureCheckRef.h"
#include "instruments/InstrumentRef.h"
#include "objects/CadFace.h"
#include "objects/TargetRef.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/VectorArray.h"
#include "platform/core/Arrays.h"
#include "relationships/RelationshipRef.h"

class ArrayIndex;
class BlobRef;
class CollectionArray;
class DatabaseItem;
class DCheckProps;
class DDatumProps;
class PresetViewArray;

class SelectionWrapper : public CObject
{
public:
    SelectionWrapper();
    ~SelectionWrapper() override;
    SelectionWrapper(const SelectionWrapper&) = delete;
    SelectionWrapper& operator=(const SelectionWrapper&) = delete;

    // The object database that the instrument and relationship receivers are checked against.
    void SetDatabase(const CollectionArray* database) { m_database = database; }

    // no mode, step 0, no face values recorded; the picks stay.
    void ResetMode();
    bool IsActive() const { return mode != SelectionMode::None; }
    // Empties every pick list and invalidates the four receiver references; mode, step, the last
    // finished mode, the face-value flag and the receiver pointers stay.
    void Clear();

    // The picks of the current stage; an index out of range throws CInvalidArgException. The typed
    // getters do not check the kind: the mode's steps say which kind each index holds.
    int GetSelectedCount() const { return int(picks.GetSize()); }
    CollectionRef* GetSelectedRef(int i) const { return picks.GetAt(Index(i)); }
    CollectionRef* GetSelectedRefAt(const ArrayIndex& index) const;
    BlobRef* GetSelectedBlobRef(int i) const;
    TargetRef* GetSelectedTargetRef(int i) const;
    InstrumentRef* GetSelectedInstrumentRef(int i) const;
    RelationshipRef* GetSelectedRelationshipRef(int i) const;
    // Stores a copy of the reference at index i of the picks, growing the list with empty
    // references when it is shorter; the element there before is deleted.
    void SetSelectedRefAt(int i, const CollectionRef& reference);

    bool IsPicked(const BlobRef& object) const;
    // Deletes later duplicates from the picks (same class and equal by the most specific reference
    // kind); true when any was deleted.
    bool HasDuplicatePicks();

    // Receiver references: setting null invalidates; a getter copies and returns true only when
    // the stored reference is valid.
    void SetInstrumentRef(const CollectionRef* reference);
    bool GetInstrumentRef(InstrumentRef& out) const;
    bool IsInstrumentRefValid() const;
    void SetDatumRef(const DatumRef* reference);
    bool GetDatumRef(DatumRef& out) const;
    void SetFeatureCheckRef(const FeatureCheckRef* reference);
    bool GetFeatureCheckRef(FeatureCheckRef& out) const;
    void SetRelationshipRef(const RelationshipRef* reference);
    bool GetRelationshipRef(RelationshipRef& out) const;
    bool IsRelationshipRefValid() const;

    // Receiver pointers, not owned; the dialog getters return false without writing when the
    // out-argument is null.
    void SetTrapItem(DatabaseItem* item) { trapItem = item; }
    bool GetTrapItem(DatabaseItem** out) const;
    void SetDatumDialog(DDatumProps* dialog) { datumDialog = dialog; }
    bool GetDatumDialog(DDatumProps** out) const;
    void SetCheckDialog(DCheckProps* dialog) { checkDialog = dialog; }
    bool GetCheckDialog(DCheckProps** out) const;

    // Hands the whole selection to the target; this one keeps its receivers but no picks.
    void MoveTo(SelectionWrapper& target);

    SelectionMode mode = SelectionMode::None;
    int step = 0;
    BKWObArray<CollectionRef> picks;
    BKWObArray<CollectionRef> firstStagePicks;
    BKWObArray<CollectionRef> secondStagePicks;
    BKWObArray<TargetRef> pointPicks;
    BKWObArray<VectorRef> vectorPicks;
    std::vector<CadFace> facePicks; // the faces belong to their CAD objects
    int recordFaceValues = 0;
    DoubleArray faceValues;
    CPtrArray cloudPointPicks; // point records inside the clouds
    VectorArray pickLocations;
    std::unique_ptr<PresetViewArray> pickViews;
    SelectionMode lastFinishedMode = SelectionMode::None;
    std::unique_ptr<InstrumentRef> instrumentRef;
    std::unique_ptr<DatumRef> datumRef;
    std::unique_ptr<FeatureCheckRef> featureCheckRef;
    DatabaseItem* trapItem = nullptr;
    DDatumProps* datumDialog = nullptr;
    DCheckProps* checkDialog = nullptr;
    std::unique_ptr<RelationshipRef> relationshipRef;

private:
    static unsigned long Index(int i) { return i < 0 ? static_cast<unsigned long>(-1) : static_cast<unsigned long>(i); }

    const CollectionArray* m_database = nullptr;
};
