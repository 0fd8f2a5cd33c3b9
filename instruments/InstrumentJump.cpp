// Jumping a live instrument to a new station: a new instrument of the same model is added next to this
// one, and this instrument's interface program is told to move its link over to it.
#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/CollectionArray.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstConnectionListeningSocket.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DJumpInstrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/VXIPJumpVXInstrument.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

#include <chrono>
#include <thread>

namespace
{
// The new station stands this far (inches) along this instrument's own X axis.
constexpr double kJumpDistance = 25.0;
// The interface program is told to move once the new instrument has settled.
constexpr auto kPauseBeforeJump = std::chrono::milliseconds(100);
} // namespace

Instrument* Instrument::AddJumpInstrument(bool showDialog, CString& text)
{
    text.Empty();
    CTDoc* document = GetDocument();
    Instrument* added = nullptr;
    if (document) {
        AddInstrumentOptions options;
        options.m_typeCode = m_typeCode;
        options.m_modelCode = m_modelCode;
        options.m_launchInterface = 0;
        Transform shift;
        shift.SetTranslation(kJumpDistance * document->InchesToUnitsFactor(), 0.0, 0.0);
        const Transform station = m_placement * shift;
        InstrumentRef addedRef;
        Collection* own = document->GetDatabase().GetCollection(GetRef());
        if (own && document->AddInstrument(options, addedRef, own, &station, true))
            added = document->GetDatabase().GetInstrument(addedRef);
    }
    if (!added || !added->GetListeningPort()) {
        if (added) {
            document->GetDatabase().RemoveInstrument(added->GetRef());
            document->UpdateTreeAndView();
        }
        text = BKWLang.Get("Problem adding instrument");
        return nullptr;
    }
    // The interface program of this instrument connects, from where it connected to this one.
    added->SetExpectedInterfaceAddress(m_listeningSocket->GetExpectedPeer());
    added->ExpectInterface(m_interfaceRuns);
    std::this_thread::sleep_for(kPauseBeforeJump);
    VXIPJumpVXInstrument jump;
    jump.m_address = added->GetListeningHost();
    jump.m_port = LONG(added->GetListeningPort());
    if (!m_quickSock->SendPacket(jump)) {
        // The program stays with this instrument: the new one is of no use.
        document->GetDatabase().RemoveInstrument(added->GetRef());
        document->UpdateTreeAndView();
        text = BKWLang.Get("Problem adding instrument");
        return nullptr;
    }
    if (showDialog)
        AskAfterJump(*document, *added);
    return added;
}

void Instrument::AskAfterJump(CTDoc& document, Instrument& added)
{
    DJumpInstrument dialog;
    DlgFontCode::PreModalWithFont(&dialog, DJumpInstrument::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    if (DJumpInstrument::s_hidePrevious) {
        SetShown(false);
        document.RepaintTreeAndUpdateView();
    }
    SelectionMode mode;
    switch (DJumpInstrument::s_locate) {
    case DJumpInstrument::kMeasureNominals:
        mode = SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints;
        break;
    case DJumpInstrument::kQuickAlign:
        mode = SelectionMode::GuideStartSixPointAlign;
        break;
    default:
        return;
    }
    ViewHint::LocateStart start(mode, added);
    document.UpdateAllViews(nullptr, ViewHint::BeginLocate, &start);
}

void Instrument::JumpToNewLocation()
{
    CString problem;
    if (!AddJumpInstrument(true, problem))
        AfxMessageBox(problem);
}
