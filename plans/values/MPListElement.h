#pragma once
// The entries of the decision and keyword association lists: each element is a literal value or
// a reference to an argument of another step, whose current text it then stands for.
#include "olmarek/BKWObArray.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;
class MPWrapper;

class ListElement : public CObject
{
    DECLARE_SERIAL(ListElement)
public:
    // Version byte 0, type code, integer, double, text, reference flag, step, argument.
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const ListElement& other);
    // "Ref{S3 A1}" for a reference; else the text, the integer or the double with the job's
    // display decimals by the type code (100, 101, 103); empty for any other code.
    CString GetDisplayText() const;
    // What the element stands for in the plan: the referenced argument's value text when the
    // reference names an argument of the plan, else the own text.
    CString GetCurrentText(const MPWrapper* plan) const;
    // A literal text (type code 103) without a reference.
    void SetText(const CString& text);
    // The text of an edit field: one holding the reference marker ("Ref{") keeps the element's
    // reference; any other makes the element that literal text.
    void TakeEditedText(const CString& text);
    // False for a literal double (type code 101) that is not finite; a reference stands for a text.
    bool HoldsFiniteNumber() const;

    LONG m_typeCode = 0;
    LONG m_integer = 0;
    double m_double = 0.0;
    CString m_text;
    CString m_secondText; // neither stored nor copied
    LONG m_referenceFlag = 0;
    LONG m_referenceStep = 0;
    LONG m_referenceArgument = 0;
};

// One answer of a user decision and the step the run goes on at when it is chosen.
class MPDecision : public CObject
{
    DECLARE_SERIAL(MPDecision)
public:
    // Version byte 1, the element, the jump step; version 0 holds a plain text for the element.
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const MPDecision& other);

    ListElement m_element;
    LONG m_jumpStep = 0;
};

class MPDecisionList : public CObject
{
    DECLARE_SERIAL(MPDecisionList)
public:
    // Version byte 0, then the decisions as a counted object list.
    void Serialize(CArchive& ar) override;
    // Replaces the own decisions by copies of the other's, in order.
    virtual void CopyFrom(const MPDecisionList& other);
    // Every literal double among the answers is finite.
    bool HoldsFiniteNumbers() const;
    void DeleteAll() { m_items.DeleteAll(); }

    BKWObArray<MPDecision> m_items;
};

// One keyword of a custom HTML report and the value that replaces it.
class MPHTMLAssoc : public CObject
{
    DECLARE_SERIAL(MPHTMLAssoc)
public:
    // Version byte 1, the name, the value; version 0 holds a plain text for the name.
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const MPHTMLAssoc& other);

    ListElement m_name;
    ListElement m_value;
};

class MPHTMLAssocList : public CObject
{
    DECLARE_SERIAL(MPHTMLAssocList)
public:
    // Version byte 0, then the associations as a counted object list.
    void Serialize(CArchive& ar) override;
    // Replaces the own associations by copies of the other's, in order.
    virtual void CopyFrom(const MPHTMLAssocList& other);
    // Every literal double among the keywords and values is finite.
    bool HoldsFiniteNumbers() const;
    void DeleteAll() { m_items.DeleteAll(); }

    BKWObArray<MPHTMLAssoc> m_items;
};
