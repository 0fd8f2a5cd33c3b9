#pragma once
// A measurement wizard: an ordered list of steps, the instruments whose readings it accepts, the step
// that receives the samples, and the instrument it was started with. Feature wizards derive from it
// and compute their feature from the samples.
#include "instruments/InstrumentRef.h"
#include "instruments/wizards/IMeasStep.h"
#include "olmarek/ui/ModelessDialogTracker.h"

#include <memory>

class BlobRef;
class CollectionRef;
class CTDoc;
class IMeas;
class IMeasWrap;
class MergeHelper;
class TargetIndex;
class TargetRef;
class TargetRemoval;
class Vector;

// Ties a wizard to its dialog: when the dialog is gone the wizard closes.
class IMeasModelessDialogTracker : public ModelessDialogTracker
{
public:
    explicit IMeasModelessDialogTracker(IMeas& owner) : m_owner(owner) {}
    void OnDialogClosed() override;

private:
    IMeas& m_owner;
};

class IMeas : public CObject
{
public:
    explicit IMeas(IMeasWrap* wrap);
    ~IMeas() override;
    IMeas(const IMeas&) = delete;
    IMeas& operator=(const IMeas&) = delete;

    // A measurement of the point by the instrument: false when the instrument is not the wizard's;
    // otherwise the current step (when there is one) takes the point as a sample.
    virtual bool OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point);
    virtual bool OnLiveReading(const InstrumentRef& instrument);
    // True when every step holds a sample; feature wizards compute their feature.
    virtual bool Compute();
    virtual void OnCollectionRemoved(const CollectionRef& removed);
    virtual void OnBlobRemoved(const BlobRef& removed);
    virtual void OnBlobMoved(const BlobRef& from, const BlobRef& to);
    virtual void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    virtual void RemapCollectionIndices(MergeHelper& tables);
    // The holder removes and deletes the wizard: nothing of it may be used afterwards.
    virtual void Close();
    virtual void SetNominal(const TargetRef& point);

    // The instrument becomes the only accepted and the controlled one.
    void SetInstrument(const InstrumentRef& instrument);
    bool UsesInstrument(const InstrumentRef& instrument) const;
    // -1 when none or out of range.
    int GetCurrentStep() const;
    // False, leaving no current step, for an index that is not a step's.
    bool SetCurrentStep(int index);
    void DeleteSteps();
    // A removed controlled instrument ends the wizard after telling the operator.
    void OnInstrumentRemoved(const InstrumentRef& removed);
    // Samples of the removed point are deleted, the others renumbered; a multi-step wizard's nominal
    // follows too.
    void OnTargetRemoved(const TargetRemoval& removed);
    void OnTargetsSwapped(const TargetRef& first, const TargetIndex& second);
    InstrumentRef GetControlledInstrument() const;
    // Presses (0) or stops (1) the measure button of the controlled instrument's interface program.
    int Measure(int stop);
    // This wizard waits for a nominal point pick.
    void MakePending();
    CTDoc* GetDoc() const;
    // Opens the property dialog of the active collection's vector group of the name, made when missing.
    void OpenVectorGroupProperties(const CString& group);

    BKWObArray<IMeasStep>& GetSteps() { return m_steps; }
    const BKWObArray<InstrumentRef>& GetInstruments() const { return m_instruments; }

protected:
    // In the active collection's vector group of the name (made when missing) the vector of that name
    // is replaced by one from start to end; tree and view are refreshed.
    void PutErrorVector(const CString& group, const CString& name, const Vector& start, const Vector& end,
                        int flag);

    BKWObArray<IMeasStep> m_steps;
    IMeasWrap* m_wrap;
    BKWObArray<InstrumentRef> m_instruments;
    int m_currentStep = -1;
    std::unique_ptr<InstrumentRef> m_controlledInstrument;
};
