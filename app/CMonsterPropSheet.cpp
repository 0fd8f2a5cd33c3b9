#include "app/CMonsterPropSheet.h"

#include "olmarek/BKWLanguageSupport.h"

CMonsterPropSheet::CMonsterPropSheet() : CPropertySheet(BKWLang.Get("User Options"))
{
    m_places[display] = &m_viewProp;
    m_places[lightConditions] = &m_lightData;
    m_places[reporting] = &m_reportOptions;
    for (CPropertyPage* page : m_places)
        if (page)
            AddPage(page);
}

void CMonsterPropSheet::SetActivePlace(int place)
{
    CPropertyPage* page = place >= 0 && place < pageCount ? m_places[size_t(place)] : nullptr;
    SetActivePage(page ? page : &m_viewProp);
}
