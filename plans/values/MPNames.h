#pragma once
// The name records that plan values hold: a point, a vector and an object of a collection.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;

// Collection, point group and point; the collection blank for the active collection.
class MPPointName : public CObject
{
    DECLARE_SERIAL(MPPointName)
public:
    // Version byte 1, group, target, collection (the collection from version 1).
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const MPPointName& other);
    // Group and target both non-blank.
    bool IsValid() const;
    // "C::G::P" or "G::P"; false and nothing changed for any other text.
    bool SetFromText(const CString& text);
    // "C::G::P", the collection possibly empty.
    CString GetText() const;

    CString m_collection;
    CString m_group;
    CString m_target;
};

// Collection, vector group and vector.
class MPVectorName : public CObject
{
    DECLARE_SERIAL(MPVectorName)
public:
    // Version byte 0, collection, vector group, vector.
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const MPVectorName& other);
    // "C::G::V", or "G::V" for the active collection; false, nothing changed, otherwise.
    bool SetFromText(const CString& text);
    // "C::G::V", the collection possibly empty.
    CString GetFullName() const;
    // The vector group and the vector are not blank.
    bool IsValid() const;

    CString m_collection;
    CString m_group;
    CString m_vector;
};

// Collection, object name and object type name.
class MPObjectName : public CObject
{
    DECLARE_SERIAL(MPObjectName)
public:
    // Version byte 1, collection, object name, object type (the type from version 1).
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const MPObjectName& other);
    // "C::O", followed by "::T" when the type is not blank.
    CString GetText() const;
    // The object name is not blank.
    bool IsValid() const;
    // "C::O::T" (the type only when typeEditable), "C::O", or a bare name without colons; the type is
    // never cleared. Answers IsValid.
    bool SetFromText(const CString& text, bool typeEditable);

    CString m_collection;
    CString m_object;
    CString m_type;
};
