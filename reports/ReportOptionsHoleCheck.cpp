/*
 * Keeps an array of switches for the hole-check table, indexed by the enum in the class. New
 * instances copy the shared default, and the dialog edits a separate array that is copied back on
 * OK.
 */
#include "reports/ReportOptionsHoleCheck.h"

#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "reports/DReportOptionsHoleCheck.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_SERIAL(ReportOptionsHoleCheck, CObject, 0)

ReportOptionsHoleCheck::ReportOptionsHoleCheck()
{
    CopyFrom(GetDefault());
}

ReportOptionsHoleCheck& ReportOptionsHoleCheck::GetDefault()
{
    static ReportOptionsHoleCheck defaults{InitialValues{}};
    return defaults;
}

void ReportOptionsHoleCheck::CopyFrom(const ReportOptionsHoleCheck& other)
{
    for (int i = 0; i < SwitchCount; ++i)
        m_show[i] = other.m_show[i];
}

void ReportOptionsHoleCheck::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
        // The record has no count, so its length follows SwitchCount. A switch added or moved in
        // the enum changes the layout and needs a new version to keep stored records readable.
        for (int show : m_show)
            ar << LONG(show);
        return;
    }
    BYTE version;
    ar >> version;
    for (int& show : m_show) {
        // Read through a LONG because the elements are int, a distinct type from LONG.
        LONG value;
        ar >> value;
        show = value;
    }
}

bool ReportOptionsHoleCheck::ShowDialog()
{
    DReportOptionsHoleCheck dialog;
    // Both copies run over the whole source array, so the dialog's array must have the same length
    // as m_show.
    std::copy(std::begin(m_show), std::end(m_show), std::begin(dialog.m_show));
    DlgFontCode::PreModalWithFont(&dialog, DReportOptionsHoleCheck::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    std::copy(std::begin(dialog.m_show), std::end(dialog.m_show), std::begin(m_show));
    return true;
}
