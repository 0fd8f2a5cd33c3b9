#include "instruments/wizards/IMeasWrap.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/wizards/IMeas2PtPinHole.h"
#include "instruments/wizards/IMeas3PlanePoint.h"
#include "instruments/wizards/IMeasDialogs.h"
#include "instruments/wizards/IMeasPinHole.h"
#include "instruments/wizards/IMeasRoundSlot.h"
#include "instruments/wizards/IMeasSingleList.h"
#include "instruments/wizards/IMeasSquareSlot.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDialog.h"

#include <algorithm>

IMeasWrap::~IMeasWrap()
{
    DeleteAll();
    m_pending = -1;
}

template <typename Call> void IMeasWrap::ForEach(Call call)
{
    const std::vector<IMeas*> told = m_wizards;
    for (IMeas* wizard : told)
        if (std::find(m_wizards.begin(), m_wizards.end(), wizard) != m_wizards.end())
            call(*wizard);
}

template <typename Dialog, typename Wizard> bool IMeasWrap::Open(Wizard* wizard, const InstrumentRef& instrument)
{
    wizard->SetInstrument(instrument);
    CDialog* dialog = Dialog::Make(&wizard->GetTracker(), wizard);
    Add(wizard);
    if (dialog && DlgFontCode::PreModelessWithFont(dialog, Dialog::kTemplate)) {
        dialog->ShowWindow(SW_SHOW);
        return true;
    }
    // Without its window the wizard would take samples unseen until the job closes. A window made and
    // gone again has already taken its wizard and itself with it.
    if (IndexOf(wizard) >= 0) {
        delete dialog;
        Remove(wizard);
    }
    return false;
}

bool IMeasWrap::Open(IMeasMultiStep* wizard, const InstrumentRef& instrument)
{
    return Open<IMeasMultiStepDialog>(wizard, instrument);
}

bool IMeasWrap::StartThreePlanePoint(const InstrumentRef& instrument)
{
    return Open(new IMeas3PlanePoint(this), instrument);
}

bool IMeasWrap::StartTwoPointPinHole(const InstrumentRef& instrument)
{
    return Open(new IMeas2PtPinHole(this), instrument);
}

bool IMeasWrap::StartPinHole(const InstrumentRef& instrument, int hole)
{
    auto* wizard = new IMeasPinHole(this);
    wizard->SetHole(hole);
    return Open(wizard, instrument);
}

bool IMeasWrap::StartRoundSlot(const InstrumentRef& instrument)
{
    return Open(new IMeasRoundSlot(this), instrument);
}

bool IMeasWrap::StartSquareSlot(const InstrumentRef& instrument)
{
    return Open(new IMeasSquareSlot(this), instrument);
}

bool IMeasWrap::StartPointToObjects(const InstrumentRef& instrument, const BKWObArray<BlobRef>& objects)
{
    return Open<IMeasSingleListDialog>(new IMeasSingleList(this, objects), instrument);
}

void IMeasWrap::Add(IMeas* wizard)
{
    m_wizards.push_back(wizard);
}

void IMeasWrap::Remove(IMeas* wizard)
{
    const int index = IndexOf(wizard);
    if (index < 0)
        return;
    m_wizards.erase(m_wizards.begin() + index);
    if (index == m_pending)
        m_pending = -1;
    else if (index < m_pending)
        --m_pending;
    delete wizard;
}

void IMeasWrap::DeleteAll()
{
    std::vector<IMeas*> wizards;
    wizards.swap(m_wizards);
    for (IMeas* wizard : wizards)
        delete wizard;
    m_pending = -1;
}

void IMeasWrap::SetNominalOfPending(const TargetRef& point)
{
    if (m_pending >= 0 && m_pending < GetSize())
        m_wizards[std::size_t(m_pending)]->SetNominal(point);
    m_pending = -1;
}

int IMeasWrap::IndexOf(const IMeas* wizard) const
{
    const auto found = std::find(m_wizards.begin(), m_wizards.end(), wizard);
    return found == m_wizards.end() ? -1 : int(found - m_wizards.begin());
}

void IMeasWrap::NotifyTargetMeasured(const InstrumentRef& instrument, const TargetRef& point)
{
    ForEach([&](IMeas& wizard) { wizard.OnTargetMeasured(instrument, point); });
}

void IMeasWrap::NotifyLiveReading(const InstrumentRef& instrument)
{
    ForEach([&](IMeas& wizard) { wizard.OnLiveReading(instrument); });
}

void IMeasWrap::OnCollectionRemoved(const CollectionRef& removed)
{
    ForEach([&](IMeas& wizard) { wizard.OnCollectionRemoved(removed); });
}

void IMeasWrap::OnBlobRemoved(const BlobRef& removed)
{
    ForEach([&](IMeas& wizard) { wizard.OnBlobRemoved(removed); });
}

void IMeasWrap::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    ForEach([&](IMeas& wizard) { wizard.OnBlobMoved(from, to); });
}

void IMeasWrap::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    ForEach([&](IMeas& wizard) { wizard.OnInstrumentMoved(from, to); });
}

void IMeasWrap::RemapCollectionIndices(MergeHelper& tables)
{
    ForEach([&](IMeas& wizard) { wizard.RemapCollectionIndices(tables); });
}

void IMeasWrap::OnInstrumentRemoved(const InstrumentRef& removed)
{
    ForEach([&](IMeas& wizard) { wizard.OnInstrumentRemoved(removed); });
}

void IMeasWrap::OnTargetRemoved(const TargetRemoval& removed)
{
    ForEach([&](IMeas& wizard) { wizard.OnTargetRemoved(removed); });
}

void IMeasWrap::OnTargetsSwapped(const TargetRef& first, const TargetIndex& second)
{
    ForEach([&](IMeas& wizard) { wizard.OnTargetsSwapped(first, second); });
}

int IMeasWrap::HitMeasureButton(const InstrumentRef& instrument, int stop)
{
    if (m_document && m_document->GetDatabase().IsValidInstrumentRef(instrument))
        m_document->GetDatabase().GetInstrument(instrument)->HitMeasureButton(stop != 0);
    return 0;
}

bool IMeasWrap::GetInstrumentReading(const InstrumentRef& instrument, Vector& position, double& offset1,
                                     double& offset2)
{
    if (!m_document || !m_document->GetDatabase().IsValidInstrumentRef(instrument))
        return false;
    const Instrument& source = *m_document->GetDatabase().GetInstrument(instrument);
    position = source.GetLivePoint();
    offset1 = source.GetCurrentPlanarOffset();
    offset2 = source.GetCurrentRadialOffset();
    return true;
}
