#pragma once
// The named values that a running plan keeps between its steps. Each kind holds one value; the name
// is stored without blanks, its letter case kept.
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArgReturnArgList.h"

class MPVariableBase : public CObject
{
public:
    enum Kind { integer = 250, real = 251, text = 252, argumentList = 253, font = 254, pointName = 255 };

    const CString& GetName() const { return m_name; }
    // Every blank is removed.
    void SetName(const CString& name);
    int GetTypeCode() const { return m_typeCode; }
    // Schema byte 0, the name, the type code, then schema byte 0 and the value.
    void Serialize(CArchive& ar) override;

protected:
    explicit MPVariableBase(int typeCode) : m_typeCode(typeCode) {}
    virtual void SerializeValue(CArchive& ar) = 0;

private:
    CString m_name;
    LONG m_typeCode;
};

class MPVariableInteger : public MPVariableBase
{
    DECLARE_SERIAL(MPVariableInteger)
public:
    MPVariableInteger() : MPVariableBase(integer) {}
    LONG m_value = 0;

protected:
    void SerializeValue(CArchive& ar) override;
};

class MPVariableDouble : public MPVariableBase
{
    DECLARE_SERIAL(MPVariableDouble)
public:
    MPVariableDouble() : MPVariableBase(real) {}
    double m_value = 0.0;

protected:
    void SerializeValue(CArchive& ar) override;
};

class MPVariableString : public MPVariableBase
{
    DECLARE_SERIAL(MPVariableString)
public:
    MPVariableString() : MPVariableBase(text) {}
    CString m_value;

protected:
    void SerializeValue(CArchive& ar) override;
};

class MPVariableArgumentList : public MPVariableBase
{
    DECLARE_SERIAL(MPVariableArgumentList)
public:
    MPVariableArgumentList() : MPVariableBase(argumentList) {}
    MPArgReturnArgList m_value;

protected:
    void SerializeValue(CArchive& ar) override;
};

class MPVariablePointName : public MPVariableBase
{
    DECLARE_SERIAL(MPVariablePointName)
public:
    MPVariablePointName() : MPVariableBase(pointName) {}
    MPArgReturnPointName m_value;

protected:
    void SerializeValue(CArchive& ar) override;
};

class MPVariableFont : public MPVariableBase
{
    DECLARE_SERIAL(MPVariableFont)
public:
    MPVariableFont() : MPVariableBase(font) {}
    MPArgReturnFont m_value;

protected:
    void SerializeValue(CArchive& ar) override;
};

// The key under which a plan keeps a variable: the name without blanks, in upper case.
CString VariableKey(const CString& name);
