/*
 * Keeps a page's drawing settings and its callouts together through copying, archiving and changes
 * to the job. Each notification is handed on to the callouts. A removal asks every callout in
 * turn, and DeleteCalloutsWhere drops those that answer true; conversions, replacements and swaps
 * leave the list itself as it is.
 */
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
    // Without this test, copying a page onto itself would empty the list in DeleteAll and then
    // find nothing left to copy.
    if (this == &other)
        return;
    m_borderColour = other.m_borderColour;
    m_fillColour = other.m_fillColour;
    m_textColour = other.m_textColour;
    m_borderThickness = other.m_borderThickness;
    m_fontName = other.m_fontName;
    m_fontSize = other.m_fontSize;
    m_reservedValue = other.m_reservedValue;
    m_leaderThickness = other.m_leaderThickness;
    m_divideTextWithLines = other.m_divideTextWithLines;
    m_callouts.DeleteAll();
    for (unsigned long i = 0; i < other.m_callouts.GetSize(); ++i) {
        const Callout* source = other.m_callouts.GetAt(i);
        if (!source)
            continue;
        // Creating from the source's runtime class keeps the kind of callout, so a
        // CalloutPointCompare is not cut down to its base. The virtual CopyFrom then fills in the
        // fields of that kind.
        auto* copy = static_cast<Callout*>(source->GetRuntimeClass()->CreateObject());
        copy->CopyFrom(*source);
        m_callouts.Add(copy);
    }
}

void CalloutPage::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2) << m_borderColour << m_fillColour << m_textColour << LONG(m_borderThickness) << m_fontName
           << LONG(m_fontSize) << LONG(m_reservedValue) << LONG(m_leaderThickness) << LONG(m_divideTextWithLines);
    } else {
        BYTE version;
        // Version 0 ends at the font size. Settings that an older record lacks keep the value the
        // page already had, which for a new page is the default in the class.
        ar >> version >> m_borderColour >> m_fillColour >> m_textColour >> m_borderThickness >> m_fontName >>
            m_fontSize;
        if (version >= 1)
            ar >> m_reservedValue;
        if (version >= 2)
            ar >> m_leaderThickness >> m_divideTextWithLines;
    }
    m_callouts.SerializeObArray(ar);
}

void CalloutPage::DeleteCalloutsWhere(const std::function<bool(Callout&)>& gone)
{
    // The index advances only when a callout stays. With A, B, C and B to go, the deletion at 1
    // moves C to 1, where it is tested next. Each callout is asked exactly once, which matters
    // because the test may also adjust its references.
    for (unsigned long i = 0; i < m_callouts.GetSize();) {
        if (gone(*m_callouts.GetAt(i)))
            m_callouts.DeleteAt(i);
        else
            ++i;
    }
}

void CalloutPage::ConvertCollectionRefs(MergeHelper& tables)
{
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i)
        m_callouts.GetAt(i)->ConvertCollectionRefs(tables);
}

void CalloutPage::OnCollectionRemoved(const CollectionRef& removed)
{
    DeleteCalloutsWhere([&](Callout& callout) { return callout.AdjustForRemovedCollection(removed); });
}

void CalloutPage::OnItemRemoved(const CollectionRef& removed)
{
    DeleteCalloutsWhere([&](Callout& callout) { return callout.AdjustForRemovedItem(removed); });
}

void CalloutPage::ReplaceItemRef(const CollectionRef& from, const CollectionRef& to)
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
