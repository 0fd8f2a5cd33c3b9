// The instrument's scale from the job's scale bars.
#include "document/CTDoc.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/ScaleBarWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"

bool Instrument::SetScaleFromScaleBars()
{
    CTDoc* document = GetDocument();
    if (!document || !document->m_pScaleBars)
        return false;
    double factor = 1.0;
    CStringArray lines;
    if (!document->m_pScaleBars->AdjustInstrumentScale(GetRef(), factor, lines)) {
        CString text;
        StringHelper::ArrayToMultiLineString(lines, text);
        AfxMessageBox(text, MB_OK);
        return false;
    }
    const double newFactor = GetScaleFactor() * factor;
    CString summary;
    summary.Format("Current Scale Factor = %.10f, New Scale Factor = %.10f", AdjustDoubleForRounding(GetScaleFactor()),
                   AdjustDoubleForRounding(newFactor));
    lines.Add("");
    lines.Add(summary);
    CString question;
    StringHelper::ArrayToMultiLineString(lines, question);
    question += BKWLang.Get("\nApply to instrument?");
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return false;
    SetScaleFactor(newFactor);
    RecomputeMeasuredTargets();
    document->DeferTreeUpdate();
    AfxMessageBox(BKWLang.Get("Instrument scale changed."), MB_OK);
    const CString title =
        BKWLang.Get("Instrument scale changed based in scale bar measurements.  Measured targets recomputed.");
    document->AddLogEntryWithLines(title, lines, LogEntry::eDataChange);
    GetLog().AddEntry(title, lines, LogEntry::eDataChange);
    return true;
}
