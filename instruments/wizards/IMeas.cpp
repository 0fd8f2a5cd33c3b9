/*
 * Feeds readings into the current step's samples and keeps the stored references in step with
 * document edits. Samples, accepted instruments and the controlled instrument are held as
 * references, so a removal, move, merge or swap arrives here as an event, and two helper templates
 * apply it to the samples of all steps. Closing goes through the holder in m_wrap, which deletes
 * the wizard, so no member may be touched after Close.
 */
#include "instruments/wizards/IMeas.h"

#include "document/database/CollectionRef.h"
#include "document/files/MergeHelper.h"
#include "instruments/wizards/IMeasMultiStep.h"
#include "instruments/wizards/IMeasWrap.h"
#include "objects/TargetRemoval.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

namespace
{

// Deletes every sample the test designates as gone.
template <typename Gone> void DropSamples(BKWObArray<IMeasStep>& steps, Gone gone)
{
    for (unsigned long s = 0; s < steps.GetSize(); ++s) {
        BKWObArray<TargetRef>& samples = steps.GetAt(s)->GetSamples();
        // Runs backwards because a deletion shifts the later entries down: with entry 1 of 4
        // deleted, old entry 2 becomes 1, which a forward loop would skip. An empty list ends at
        // the first test, before the unsigned index could be used.
        for (unsigned long i = samples.GetSize(); i-- > 0;)
            if (gone(*samples.GetAt(i)))
                samples.DeleteAt(i);
    }
}

template <typename Change> void ChangeSamples(BKWObArray<IMeasStep>& steps, Change change)
{
    // Nothing is deleted here, so the indices stay stable and a forward walk is enough.
    for (unsigned long s = 0; s < steps.GetSize(); ++s) {
        BKWObArray<TargetRef>& samples = steps.GetAt(s)->GetSamples();
        for (unsigned long i = 0; i < samples.GetSize(); ++i)
            change(*samples.GetAt(i));
    }
}

} // namespace

void IMeasModelessDialogTracker::OnDialogClosed()
{
    m_owner.Close();
}

IMeas::IMeas(IMeasWrap* wrap) : m_wrap(wrap) {}

IMeas::~IMeas() = default;

bool IMeas::OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point)
{
    if (!UsesInstrument(instrument))
        return false;
    if (int step = GetCurrentStep(); step >= 0)
        m_steps.GetAt(static_cast<unsigned long>(step))->AddSample(instrument, point);
    // True means that the instrument is accepted, not that a sample was stored: without a current
    // step the point is dropped and the result is the same.
    return true;
}

bool IMeas::OnLiveReading(const InstrumentRef& instrument)
{
    if (!UsesInstrument(instrument))
        return false;
    if (int step = GetCurrentStep(); step >= 0)
        m_steps.GetAt(static_cast<unsigned long>(step))->OnLiveReading(instrument);
    return true;
}

bool IMeas::Compute()
{
    // A single empty step gives false, while a wizard without steps gives true.
    for (unsigned long s = 0; s < m_steps.GetSize(); ++s)
        if (m_steps.GetAt(s)->GetSamples().GetSize() == 0)
            return false;
    return true;
}

void IMeas::OnCollectionRemoved(const CollectionRef& removed)
{
    // The callback adjusts the sample and its result decides on deletion, so it has to run on the
    // samples that stay as well.
    DropSamples(m_steps, [&](TargetRef& sample) { return sample.AdjustForRemovedCollection(removed); });
}

void IMeas::OnBlobRemoved(const BlobRef& removed)
{
    DropSamples(m_steps, [&](TargetRef& sample) { return sample.AdjustForRemovedItem(removed); });
}

void IMeas::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    ChangeSamples(m_steps, [&](TargetRef& sample) { sample.Replace(from, to); });
}

void IMeas::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    // The controlled instrument is a separate copy, not a pointer into the list, so both need the
    // redirect; otherwise UsesInstrument and Measure would refer to different instruments.
    for (unsigned long i = 0; i < m_instruments.GetSize(); ++i)
        m_instruments.GetAt(i)->Redirect(from, to);
    if (m_controlledInstrument)
        m_controlledInstrument->Redirect(from, to);
}

void IMeas::RemapCollectionIndices(MergeHelper& tables)
{
    ChangeSamples(m_steps, [&](TargetRef& sample) { tables.ConvertCollectionRef(sample); });
}

void IMeas::Close()
{
    m_wrap->Remove(this);
}

void IMeas::SetNominal(const TargetRef&) {}

void IMeas::SetInstrument(const InstrumentRef& instrument)
{
    m_instruments.DeleteAll();
    m_instruments.Add(new InstrumentRef(instrument));
    m_controlledInstrument = std::make_unique<InstrumentRef>(instrument);
}

bool IMeas::UsesInstrument(const InstrumentRef& instrument) const
{
    for (unsigned long i = 0; i < m_instruments.GetSize(); ++i)
        if (*m_instruments.GetAt(i) == instrument)
            return true;
    return false;
}

int IMeas::GetCurrentStep() const
{
    // The range is checked on each read because DeleteSteps leaves m_currentStep as it is. With
    // index 2 and no steps this gives -1, but once three steps are added again, 2 counts as
    // current.
    return m_currentStep >= 0 && m_currentStep < int(m_steps.GetSize()) ? m_currentStep : -1;
}

bool IMeas::SetCurrentStep(int index)
{
    const bool valid = index >= 0 && index < int(m_steps.GetSize());
    m_currentStep = valid ? index : -1;
    return valid;
}

void IMeas::DeleteSteps()
{
    m_steps.DeleteAll();
}

void IMeas::OnInstrumentRemoved(const InstrumentRef& removed)
{
    for (unsigned long i = m_instruments.GetSize(); i-- > 0;)
        if (m_instruments.GetAt(i)->AdjustForRemoval(removed))
            m_instruments.DeleteAt(i);
    // The accepted list is updated first and the message shown before Close, since the wizard no
    // longer exists once Close returns.
    if (m_controlledInstrument && m_controlledInstrument->AdjustForRemoval(removed)) {
        AfxMessageBox(BKWLang.Get("The controlled instrument was removed.  Exit this measure mode."), MB_OK);
        Close();
    }
}

void IMeas::OnTargetRemoved(const TargetRemoval& removed)
{
    DropSamples(m_steps, [&](TargetRef& sample) { return removed.Adjust(sample); });
    // This method is not virtual, so the base class itself looks for the multi-step part to pass
    // the removal on to the nominal.
    if (auto* multiStep = dynamic_cast<IMeasMultiStep*>(this))
        multiStep->OnNominalTargetRemoved(removed);
}

void IMeas::OnTargetsSwapped(const TargetRef& first, const TargetIndex& second)
{
    ChangeSamples(m_steps, [&](TargetRef& sample) { sample.AdjustForSwappedTargets(first, second); });
}

InstrumentRef IMeas::GetControlledInstrument() const
{
    return m_controlledInstrument ? *m_controlledInstrument : InstrumentRef();
}

int IMeas::Measure(int stop)
{
    if (m_controlledInstrument)
        m_wrap->HitMeasureButton(*m_controlledInstrument, stop);
    return 0;
}

void IMeas::MakePending()
{
    m_wrap->SetPending(m_wrap->IndexOf(this));
}

CTDoc* IMeas::GetDoc() const
{
    return m_wrap->GetDocument();
}
