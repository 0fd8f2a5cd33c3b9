#pragma once
// The document's holder of the open measurement wizards: it hands every measurement, live reading
// and change of the job to each of them, and deletes a wizard when it closes.
#include "olmarek/BKWObArray.h"
#include "platform/core/CObject.h"

#include <memory>
#include <vector>

class BlobRef;
class CollectionRef;
class CTDoc;
class IMeas;
class IMeasMultiStep;
class InstrumentRef;
class MergeHelper;
class TargetIndex;
class TargetRef;
class TargetRemoval;
class Vector;

class IMeasWrap : public CObject
{
public:
    explicit IMeasWrap(CTDoc* document) : m_document(document) {}
    ~IMeasWrap() override;
    IMeasWrap(const IMeasWrap&) = delete;
    IMeasWrap& operator=(const IMeasWrap&) = delete;

    // Each opens its wizard on the picked instrument with its dialog; true when it opened.
    bool StartThreePlanePoint(const InstrumentRef& instrument);
    bool StartTwoPointPinHole(const InstrumentRef& instrument);
    // The pin (0) or hole (1) wizard.
    bool StartPinHole(const InstrumentRef& instrument, int hole);
    bool StartRoundSlot(const InstrumentRef& instrument);
    bool StartSquareSlot(const InstrumentRef& instrument);
    // The point-to-objects wizard on the objects, in pick order.
    bool StartPointToObjects(const InstrumentRef& instrument, const BKWObArray<BlobRef>& objects);

    // The holder takes the wizard over.
    void Add(IMeas* wizard);
    // Deletes the wizard; the pending index keeps designating the same wizard, or none.
    void Remove(IMeas* wizard);
    void DeleteAll();
    // The pending wizard takes the nominal point; then none is pending.
    void SetNominalOfPending(const TargetRef& point);
    void SetPending(int index) { m_pending = index; }
    int GetPending() const { return m_pending; }
    int IndexOf(const IMeas* wizard) const;

    void NotifyTargetMeasured(const InstrumentRef& instrument, const TargetRef& point);
    void NotifyLiveReading(const InstrumentRef& instrument);
    void OnCollectionRemoved(const CollectionRef& removed);
    void OnBlobRemoved(const BlobRef& removed);
    void OnBlobMoved(const BlobRef& from, const BlobRef& to);
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    void RemapCollectionIndices(MergeHelper& tables);
    void OnInstrumentRemoved(const InstrumentRef& removed);
    void OnTargetRemoved(const TargetRemoval& removed);
    void OnTargetsSwapped(const TargetRef& first, const TargetIndex& second);

    // Presses (0) or stops (1) the measure button of the instrument's interface program.
    int HitMeasureButton(const InstrumentRef& instrument, int stop);
    // The instrument's live position and the offsets of its live record; false for no instrument.
    bool GetInstrumentReading(const InstrumentRef& instrument, Vector& position, double& offset1, double& offset2);

    CTDoc* GetDocument() const { return m_document; }
    int GetSize() const { return int(m_wizards.size()); }
    IMeas* GetAt(int index) const { return m_wizards[std::size_t(index)]; }

private:
    // Calls the operation on every wizard open when it is called and still open when its turn comes:
    // a wizard may close (and be deleted) while it is told.
    template <typename Call> void ForEach(Call call);
    // Adds the wizard on the instrument and opens the dialog the interface's maker makes.
    template <typename Dialog, typename Wizard> bool Open(Wizard* wizard, const InstrumentRef& instrument);
    bool Open(IMeasMultiStep* wizard, const InstrumentRef& instrument);

    int m_pending = -1;
    CTDoc* m_document;
    std::vector<IMeas*> m_wizards;
};
