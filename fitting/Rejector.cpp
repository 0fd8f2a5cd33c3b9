/*
 * Screens residuals against the limits held by the Constraint base. Filter adds to the counts
 * until ResetCounts clears them, and GetStatusText prints whatever they hold, so a pass that is to
 * be counted alone has to begin with a reset.
 */
#include "fitting/Rejector.h"

#include "fitting/DRejector.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(Rejector, Constraint, 0)

Rejector::Rejector()
{
    m_bHighOn = m_bLowOn = 0;
}

double Rejector::Filter(double residual)
{
    ++m_total;
    if (IsOutside(residual)) {
        ++m_rejected;
        return 0.0;
    }
    return residual;
}

void Rejector::Serialize(CArchive& ar)
{
    Constraint::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        // The byte must be consumed although its value goes unused, or data that follows in the
        // archive would be read one byte early.
        BYTE version;
        ar >> version;
    }
}

CString Rejector::GetStatusText() const
{
    if (!IsSet())
        return BKWLang.Get("Outlier rejection OFF");
    CString text;
    text.Format(BKWLang.Get("Outlier Rejection ON. Rejected %d of %d"), m_rejected, m_total);
    return text;
}

void Rejector::EditDialog()
{
    DRejector dialog;
    DlgFontCode::PreModalWithFont(&dialog, DRejector::IDD);
    dialog.m_limits.Load(*this);
    if (dialog.DoModal() == IDOK)
        dialog.m_limits.Store(*this);
}
