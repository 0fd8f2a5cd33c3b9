/*
 * Stores, compares and runs a binding that names its target by text. Run looks an embedded plan up
 * afresh in the current document, so a binding can outlast the plan it names, and the lookup then
 * ends in a message. CopyFrom, Serialize and operator== all cover the same five fields, so a new
 * field belongs in each of them.
 */
#include "plans/QuickMP.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/EmbeddedMP.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_SERIAL(QuickMP, CObject, 0)

void QuickMP::CopyFrom(const QuickMP& other)
{
    m_nKind = other.m_nKind;
    m_strCollection = other.m_strCollection;
    m_strPlanName = other.m_strPlanName;
    m_strFilePath = other.m_strFilePath;
    m_strMenuText = other.m_strMenuText;
}

bool QuickMP::operator==(const QuickMP& other) const
{
    // Texts the kind does not use count too: two file bindings with equal paths differ when their
    // plan names do.
    return m_nKind == other.m_nKind && m_strCollection == other.m_strCollection &&
           m_strPlanName == other.m_strPlanName && m_strFilePath == other.m_strFilePath &&
           m_strMenuText == other.m_strMenuText;
}

void QuickMP::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(1) << LONG(m_nKind) << m_strCollection << m_strPlanName << m_strFilePath << m_strMenuText;
        return;
    }
    LONG version;
    // The menu text comes last in the record, so the fields before it read alike whatever the
    // version.
    ar >> version >> m_nKind >> m_strCollection >> m_strPlanName >> m_strFilePath;
    if (version != 0)
        ar >> m_strMenuText;
    else
        m_strMenuText.Empty(); // a record without one reads with an empty menu text
}

CString QuickMP::GetText() const
{
    if (m_nKind != embedded)
        return m_strFilePath;
    CString name;
    // Collection "a" and plan "MPName.mp" give "a::MPName.mp"; a blank collection gives
    // "::MPName.mp".
    name.Format("%s::%s", m_strCollection, m_strPlanName);
    return name;
}

void QuickMP::Run() const
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    if (m_nKind == file) {
        document->RunMPFile(m_strFilePath, 1);
        return;
    }
    if (m_nKind != embedded)
        return;
    CollectionRef collection;
    EmbeddedFileIndex plan;
    // The order matters: collection is used to reach the plans only once FindCollection has
    // succeeded. A miss in either lookup falls through to the message.
    if (document->GetDatabase().FindCollection(m_strCollection, collection) &&
        document->GetDatabase().GetCollection(collection)->GetEmbeddedMPs().FindByName(m_strPlanName, plan)) {
        document->RunEmbeddedMP(document->GetDatabase().GetCollection(collection)->GetEmbeddedMPs().GetAt(plan), 1);
        return;
    }
    AfxMessageBox(BKWLang.Get("Command Line Embedded MP not found \n Include collection name (eg, a::MPName.mp)"));
}
