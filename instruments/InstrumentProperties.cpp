// The instrument's property dialog.
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/SecurityRight.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/DInstrumentProp.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"

void Instrument::ShowProperties()
{
    if (!CheckRight(SecurityRight::InstrumentProperties))
        return;
    DInstrumentProp dialog;
    dialog.m_number.Format("%s  %d", BKWLang.Get("Instrument Number:").GetString(), int(GetIndex().GetIndex()));
    dialog.m_model.Format("%s  %s", BKWLang.Get("Model:").GetString(), GetName().GetString());
    dialog.m_scaleFactor = GetScaleFactor();
    dialog.m_measurementsUsed = AreMeasurementsUsed() ? 1 : 0;
    dialog.m_document = GetDocument();
    dialog.m_instrument = this;
    dialog.m_responseTimeout = GetResponseTimeout();
    DlgFontCode::PreModalWithFont(&dialog, DInstrumentProp::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    SetMeasurementsUsed(dialog.m_measurementsUsed != 0);
    if (dialog.m_scaleFactor != GetScaleFactor()) {
        SetScaleFactor(dialog.m_scaleFactor);
        RecomputeMeasuredTargets();
        if (CTDoc* document = GetDocument())
            document->UpdateTreeAndView();
    }
    SetResponseTimeout(dialog.m_responseTimeout);
}
