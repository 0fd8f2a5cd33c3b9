#include "reports/CalloutPage.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CalloutPage, DatabaseItem, 0)

CalloutPage& CalloutPage::operator=(const CalloutPage& other)
{
    DatabaseItem::operator=(other);
    CopyFrom(other);
    return *this;
}

void CalloutPage::CopyFrom(const CalloutPage& other)
{
    if (this == &other)
        return;
    m_borderColor = other.m_borderColor;
    m_fillColor = other.m_fillColor;
    m_textColor = other.m_textColor;
    m_nBorderThickness = other.m_nBorderThickness;
    m_strFontName = other.m_strFontName;
    m_nFontSize = other.m_nFontSize;
    m_nReservedValue = other.m_nReservedValue;
    m_nLeaderThickness = other.m_nLeaderThickness;
    m_nDivideTextWithLines = other.m_nDivideTextWithLines;
    m_callouts.DeleteAll();
    for (unsigned long i = 0; i < other.m_callouts.GetSize(); ++i) {
        const Callout* source = other.m_callouts.GetAt(i);
        if (!source)
            continue;
        auto* copy = static_cast<Callout*>(source->GetRuntimeClass()->CreateObject());
        copy->CopyFrom(*source);
        m_callouts.Add(copy);
    }
}

void CalloutPage::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2) << m_borderColor << m_fillColor << m_textColor << LONG(m_nBorderThickness) << m_strFontName
           << LONG(m_nFontSize) << LONG(m_nReservedValue) << LONG(m_nLeaderThickness) << LONG(m_nDivideTextWithLines);
    } else {
        BYTE version;
        ar >> version >> m_borderColor >> m_fillColor >> m_textColor >> m_nBorderThickness >> m_strFontName >>
            m_nFontSize;
        if (version >= 1)
            ar >> m_nReservedValue;
        if (version >= 2)
            ar >> m_nLeaderThickness >> m_nDivideTextWithLines;
    }
    m_callouts.SerializeObArray(ar);
}
