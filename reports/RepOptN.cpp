/*
 * Starts with two comment lines, which either direction of Serialize clears.
 */
#include "reports/RepOptN.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(RepOptN, GridOptions, 0)

RepOptN::RepOptN()
{
    m_comments.Add("");
    m_comments.Add(BKWLang.Get("Add your comments here"));
}

void RepOptN::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
        m_comments.RemoveAll();
        m_comments.Serialize(ar);
        return;
    }
    BYTE version = 0;
    ar >> version;
    // Read before being emptied, so that the archive stands behind the record for whatever
    // follows.
    m_comments.Serialize(ar);
    m_comments.RemoveAll();
}
