#pragma once
// The typed values of plan arguments. A value is written in place by the argument that owns it:
// a version byte, then its content. Readers test a value's class with IsKindOf.
#include "plans/values/MPNames.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/ui/LogFont.h"

class MPArgReturn : public CObject
{
    DECLARE_SERIAL(MPArgReturn)
public:
    void Serialize(CArchive& ar) override;
    // Copies a value of the same class (catalogue defaults); nothing in the classes that keep no default.
    virtual void SetValue(const MPArgReturn& source);
    // Every number the value holds is finite (true for a value that holds no numbers): the reals,
    // coordinates, matrix entries and limits of the value in use, and those of the values its entries
    // stand for.
    virtual bool HoldsFiniteNumbers() const { return true; }
};

// The value as Value when it is one (or derives from it), else null.
template <class Value> Value* ValueAs(MPArgReturn* value)
{
    return value && value->IsKindOf(Value::GetThisClass()) ? static_cast<Value*>(value) : nullptr;
}

class MPArgReturnInt : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnInt)
public:
    static MPArgReturnInt* Create(int value);
    void Serialize(CArchive& ar) override;
    void SetValue(const MPArgReturn& source) override;
    virtual void Assign(const MPArgReturnInt& other) { m_value = other.m_value; }

    LONG m_value = 0;
};

class MPArgReturnDouble : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnDouble)
public:
    static MPArgReturnDouble* Create(double value);
    void Serialize(CArchive& ar) override;
    void SetValue(const MPArgReturn& source) override;
    virtual void Assign(const MPArgReturnDouble& other) { m_value = other.m_value; }
    bool HoldsFiniteNumbers() const override;

    double m_value = 0.0;
};

// A flag: 0 false, any other value true.
class MPArgReturnBool : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnBool)
public:
    static MPArgReturnBool* Create(int value);
    void Serialize(CArchive& ar) override;
    void SetValue(const MPArgReturn& source) override;
    virtual void Assign(const MPArgReturnBool& other) { m_value = other.m_value; }

    LONG m_value = 0;
};

class MPArgReturnString : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnString)
public:
    static MPArgReturnString* Create(const CString& value);
    void Serialize(CArchive& ar) override;
    void SetValue(const MPArgReturn& source) override;
    virtual void Assign(const MPArgReturnString& other) { m_value = other.m_value; }

    CString m_value;
};

class MPArgReturnStringList : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnStringList)
public:
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnStringList& other) { m_value.Copy(other.m_value); }

    CStringArray m_value;
};

class MPArgReturnPointName : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnPointName)
public:
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnPointName& other) { m_value.CopyFrom(other.m_value); }

    MPPointName m_value;
};

class MPArgReturnVectorName : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnVectorName)
public:
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnVectorName& other) { m_value.CopyFrom(other.m_value); }

    MPVectorName m_value;
};

// An object name; the type-editable flag (not stored) says whether the type part may change.
class MPArgReturnCollectionObjectName : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnCollectionObjectName)
public:
    static MPArgReturnCollectionObjectName* Create(const CString& collection, const CString& object,
                                                   const CString& type, int typeEditable);
    void Serialize(CArchive& ar) override;
    void SetValue(const MPArgReturn& source) override;
    virtual void Assign(const MPArgReturnCollectionObjectName& other);

    MPObjectName m_value;
    LONG m_typeEditable = 1;
};

// A font description with its size in whole points and its text colour. A new value is the default
// GUI font, its size in points for the screen, black.
class MPArgReturnFont : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnFont)
public:
    MPArgReturnFont();
    // Version byte 1, point size, colour (read from version 1 on), the font description.
    void Serialize(CArchive& ar) override;
    void SetValue(const MPArgReturn& source) override;
    virtual void Assign(const MPArgReturnFont& other);

    LOGFONT m_font;
    LONG m_pointSize = 0;
    COLORREF m_color = 0;
};
