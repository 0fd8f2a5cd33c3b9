#include "reports/CalloutPage.h"

#include "document/files/MergeHelper.h"
#include "objects/TargetRef.h"
#include "objects/TargetRemoval.h"
#include "objects/VectorRef.h"
#include "platform/archive/CArchive.h"
#include "relationships/RelationshipRef.h"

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

void CalloutPage::DeleteCalloutsWhere(const std::function<bool(Callout&)>& gone)
{
    for (unsigned long i = 0; i < m_callouts.GetSize();) {
        if (gone(*m_callouts.GetAt(i)))
            m_callouts.DeleteAt(i);
        else
            ++i;
    }
}

void CalloutPage::RemapReferencesForMerge(MergeHelper& tables)
{
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i)
        m_callouts.GetAt(i)->ConvertCollectionRefs(tables);
}

void CalloutPage::OnCollectionRemoved(const CollectionRef& removed)
{
    DeleteCalloutsWhere([&](Callout& callout) { return callout.AdjustForRemovedCollection(removed); });
}

void CalloutPage::OnObjectRemoved(const CollectionRef& removed)
{
    DeleteCalloutsWhere([&](Callout& callout) { return callout.AdjustForRemovedItem(removed); });
}

void CalloutPage::ReplaceObjectReference(const CollectionRef& from, const CollectionRef& to)
{
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i)
        m_callouts.GetAt(i)->ReplaceItemRef(from, to);
}

void CalloutPage::OnVectorRemoved(const CollectionRef& removed)
{
    DeleteCalloutsWhere([&](Callout& callout) { return callout.AdjustForRemovedVector(removed); });
}

void CalloutPage::OnTargetRemoved(const CollectionRef& removed)
{
    DeleteCalloutsWhere([&](Callout& callout) { return callout.AdjustForRemovedTarget(removed); });
}

void CalloutPage::OnTargetsSwapped(const CollectionRef& target, const ArrayIndex& other)
{
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i)
        m_callouts.GetAt(i)->AdjustForSwappedTargets(target, other);
}

void CalloutPage::OnRelationshipRemoved(const CollectionRef& removed)
{
    DeleteCalloutsWhere([&](Callout& callout) { return callout.AdjustForRemovedRelationship(removed); });
}
