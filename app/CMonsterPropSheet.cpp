/*
 * Enters the page members in a table indexed by place and adds the filled slots to the sheet in
 * that order.
 */
#include "app/CMonsterPropSheet.h"

#include "document/ProgramRights.h"
#include "olmarek/BKWLanguageSupport.h"

CMonsterPropSheet::CMonsterPropSheet(CWnd* parent) : CPropertySheet(BKWLang.Get("User Options"), parent)
{
    m_places[display] = &m_viewProp;
    m_places[units] = &m_incr;
    m_places[lightConditions] = &m_lightData;
    m_places[analysis] = &m_analysis;
    m_places[reporting] = &m_reportOptions;
    m_places[scaleBars] = &m_scaleBars;
    m_places[hiddenPointBars] = &m_hiddenPoint;
    m_places[machineConfiguration] = &m_directories;
    // Without the right this slot stays null and automation, place 9, becomes the tab at index 8.
    // So SetActivePlace selects by page pointer, not by number.
    if (HasRight(SecurityRight::EditSecurityOptions))
        m_places[security] = &m_security;
    m_places[automation] = &m_automation;
    for (CPropertyPage* page : m_places)
        if (page)
            AddPage(page);
}

void CMonsterPropSheet::SetActivePlace(int place)
{
    CPropertyPage* page = place >= 0 && place < pageCount ? m_places[size_t(place)] : nullptr;
    SetActivePage(page ? page : &m_viewProp);
}

BOOL CMonsterPropSheet::OnInitDialog()
{
    const BOOL result = CPropertySheet::OnInitDialog();
    // The base call comes first, because the controls must exist to be translated.
    BKWLang.Translate(this);
    return result;
}
