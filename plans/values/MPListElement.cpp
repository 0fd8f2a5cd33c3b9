/*
 * Stores, copies and shows plan values that are either a constant or a reference to another step's
 * argument, and the decision and association lists built from them. A list writes a version byte
 * and hands its items to the array; an item writes its own version and then its elements.
 * References are kept as step and argument numbers and looked up in a plan when the text is asked
 * for.
 */
#include "plans/values/MPListElement.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArguement.h"
#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(ListElement, CObject, 0)
IMPLEMENT_SERIAL(MPDecision, CObject, 0)
IMPLEMENT_SERIAL(MPDecisionList, CObject, 0)
IMPLEMENT_SERIAL(MPHTMLAssoc, CObject, 0)
IMPLEMENT_SERIAL(MPHTMLAssocList, CObject, 0)

namespace
{

// The element of a record: its own record from the given version on, a plain text before.
void SerializeElement(CArchive& ar, ListElement& element, BYTE version, BYTE firstWithRecord)
{
    // Storing uses the record form whatever the version. On reading, with firstWithRecord 1, a
    // version 0 item holds a bare text and a version 1 item a full element.
    if (ar.IsStoring() || version >= firstWithRecord) {
        element.Serialize(ar);
        return;
    }
    CString text;
    ar >> text;
    // Clears numbers and reference left in the element before the text goes in.
    element = ListElement();
    element.SetText(text);
}

BYTE VersionByte(CArchive& ar, BYTE written)
{
    // Returns the version in force in both directions, so callers can branch on it without asking
    // which way the archive runs.
    if (ar.IsStoring()) {
        ar << written;
        return written;
    }
    BYTE version;
    ar >> version;
    return version;
}

} // namespace

void ListElement::Serialize(CArchive& ar)
{
    VersionByte(ar, 0);
    if (ar.IsStoring())
        ar << m_typeCode << m_integer << m_double << m_text << m_referenceFlag << m_referenceStep
           << m_referenceArgument;
    else
        ar >> m_typeCode >> m_integer >> m_double >> m_text >> m_referenceFlag >> m_referenceStep >>
            m_referenceArgument;
}

void ListElement::CopyFrom(const ListElement& other)
{
    m_typeCode = other.m_typeCode;
    m_integer = other.m_integer;
    m_double = other.m_double;
    m_text = other.m_text;
    m_referenceFlag = other.m_referenceFlag;
    m_referenceStep = other.m_referenceStep;
    m_referenceArgument = other.m_referenceArgument;
}

CString ListElement::GetDisplayText() const
{
    CString text;
    if (m_referenceFlag) {
        // TakeEditedText looks for the same translated word followed by "{", so the two formats
        // must change together.
        text.Format("%s{S%d A%d}", BKWLang.Get("Ref"), int(m_referenceStep), int(m_referenceArgument));
        return text;
    }
    switch (m_typeCode) {
    case 103:
        text = m_text;
        break;
    case 100:
        text.Format("%d", int(m_integer));
        break;
    case 101: {
        const CTDoc* document = GetCurrentDoc();
        text.Format("%.*f", document ? document->m_nDecimalPlaces : 6, AdjustDoubleForRounding(m_double));
        break;
    }
    default:
        break;
    }
    return text;
}

CString ListElement::GetCurrentText(const MPWrapper* plan) const
{
    // A reference that is not valid in the plan, or a call without a plan, falls back to the
    // stored text.
    if (m_referenceFlag && plan && plan->IsValidArgumentReference(m_referenceStep, m_referenceArgument))
        return plan->GetStepAt(m_referenceStep)->GetArgumentAt(m_referenceArgument)->GetValueText();
    return m_text;
}

void ListElement::SetText(const CString& text)
{
    m_typeCode = 103;
    m_text = text;
    // Step and argument numbers stay behind; clearing the flag is enough to make the element a
    // constant.
    m_referenceFlag = 0;
}

void ListElement::TakeEditedText(const CString& text)
{
    CString marker;
    marker.Format("%s{", BKWLang.Get("Ref"));
    // The numbers inside the braces are not read: the flag goes back on and the stored step and
    // argument apply.
    if (text.Find(marker) >= 0)
        m_referenceFlag = 1;
    else
        SetText(text);
}

bool ListElement::HoldsFiniteNumber() const
{
    // m_double counts only for a constant of type 101; otherwise its content is ignored.
    return m_referenceFlag || m_typeCode != 101 || std::isfinite(m_double);
}

void MPDecision::Serialize(CArchive& ar)
{
    const BYTE version = VersionByte(ar, 1);
    SerializeElement(ar, m_element, version, 1);
    if (ar.IsStoring())
        ar << m_jumpStep;
    else
        ar >> m_jumpStep;
}

void MPDecision::CopyFrom(const MPDecision& other)
{
    m_element.CopyFrom(other.m_element);
    m_jumpStep = other.m_jumpStep;
}

void MPDecisionList::Serialize(CArchive& ar)
{
    VersionByte(ar, 0);
    m_items.SerializeObArray(ar);
}

void MPDecisionList::CopyFrom(const MPDecisionList& other)
{
    // Copying a list onto itself would delete the items before they could be copied.
    if (&other == this)
        return;
    m_items.DeleteAll();
    for (unsigned long i = 0; i < other.m_items.GetSize(); ++i) {
        // New objects, so later changes to one list do not reach the other.
        auto* copy = new MPDecision;
        copy->CopyFrom(other.m_items[i]);
        m_items.Add(copy);
    }
}

bool MPDecisionList::HoldsFiniteNumbers() const
{
    for (unsigned long i = 0; i < m_items.GetSize(); ++i)
        if (!m_items[i].m_element.HoldsFiniteNumber())
            return false;
    return true;
}

void MPHTMLAssoc::Serialize(CArchive& ar)
{
    const BYTE version = VersionByte(ar, 1);
    // The version governs the name alone; the value is read as a full element in either version.
    SerializeElement(ar, m_name, version, 1);
    m_value.Serialize(ar);
}

void MPHTMLAssoc::CopyFrom(const MPHTMLAssoc& other)
{
    m_name.CopyFrom(other.m_name);
    m_value.CopyFrom(other.m_value);
}

void MPHTMLAssocList::Serialize(CArchive& ar)
{
    VersionByte(ar, 0);
    m_items.SerializeObArray(ar);
}

void MPHTMLAssocList::CopyFrom(const MPHTMLAssocList& other)
{
    if (&other == this)
        return;
    m_items.DeleteAll();
    for (unsigned long i = 0; i < other.m_items.GetSize(); ++i) {
        auto* copy = new MPHTMLAssoc;
        copy->CopyFrom(other.m_items[i]);
        m_items.Add(copy);
    }
}

bool MPHTMLAssocList::HoldsFiniteNumbers() const
{
    for (unsigned long i = 0; i < m_items.GetSize(); ++i)
        if (!m_items[i].m_name.HoldsFiniteNumber() || !m_items[i].m_value.HoldsFiniteNumber())
            return false;
    return true;
}
