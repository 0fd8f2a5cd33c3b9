// The instrument's property dialog.
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/SecurityRight.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DInstrumentProp.h"
#include "olmarek/Transform.h"
#include "olmarek/ui/DlgFontCode.h"

void Instrument::ShowProperties()
{
    if (!CheckRight(SecurityRight::InstrumentProperties))
        return;
    DInstrumentProp dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DInstrumentProp::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    SetMeasurementsUsed(dialog.m_measurementsUsed != 0);
    if (dialog.m_scaleFactor != GetScaleFactor()) {
        const double old = GetScaleFactor();
        SetScaleFactor(dialog.m_scaleFactor);
        CTDoc* document = GetDocument();
        // The associated objects scale about the instrument with it; without them only its points follow.
        if (!document || old == 0.0 || !document->MoveObjectsWithInstrument(GetRef(), Transform(), dialog.m_scaleFactor / old))
            RecomputeMeasuredTargets();
        if (document)
            document->UpdateTreeAndView();
    }
    SetResponseTimeout(dialog.m_responseTimeout);
}
