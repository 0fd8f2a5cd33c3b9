#pragma once
// Arguments that hold a plain text under a type of their own: a frame, perimeter, view, cloud, collection,
// object or group name (the chart and vector group names beside their commands' other arguments).
// Each derives from MPArguement; the text is stored unchanged, typed in the first mode or taken from a
// reference.
#include "plans/arguments/MPArguement.h"

// The overrides every name argument declares: the display text (the reference text in "Reference",
// else the own text), the value text (the text the value in use holds), the typed text (stored
// unchanged; always 1) and the copy (same class and definition, the text of the value in use).
#define VELTRANE_NAME_ARGUMENT_OPERATIONS                                                                   \
    CString GetDisplayText() override;                                                                     \
    CString GetValueText() override;                                                                       \
    int SetValueText(const CString& text) override;                                                        \
    MPArguement* Clone() override;

class MPFrameNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPFrameNameArguement)
public:
    MPFrameNameArguement();
    VELTRANE_NAME_ARGUMENT_OPERATIONS
};

// The name of a scan perimeter, read as a text.
class MPPerimeterNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPPerimeterNameArguement)
public:
    MPPerimeterNameArguement();
    VELTRANE_NAME_ARGUMENT_OPERATIONS
};

// The name of a stored view of the job, read as a text.
class MPViewNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPViewNameArguement)
public:
    MPViewNameArguement();
    VELTRANE_NAME_ARGUMENT_OPERATIONS
};

// The name of a point cloud, read as a text.
class MPCloudNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPCloudNameArguement)
public:
    MPCloudNameArguement();
    VELTRANE_NAME_ARGUMENT_OPERATIONS
};

class MPCollectionNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPCollectionNameArguement)
public:
    MPCollectionNameArguement();
    VELTRANE_NAME_ARGUMENT_OPERATIONS
};

// The name of an object; it may also take a frame, chart, group or vector group name. Its copies keep
// the plan and step it belongs to.
class MPObjectNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPObjectNameArguement)
public:
    MPObjectNameArguement();
    VELTRANE_NAME_ARGUMENT_OPERATIONS
};

// The name of a point group.
class MPGroupNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPGroupNameArguement)
public:
    MPGroupNameArguement();
    VELTRANE_NAME_ARGUMENT_OPERATIONS
};

// The bodies of the operations above for a class (MPTypedTextArguements.cpp), each class's Clone made
// by the second macro.
#define VELTRANE_NAME_ARGUMENT_BODIES(Class)                                                                \
    CString Class::GetDisplayText()                                                                        \
    {                                                                                                      \
        if (ModeIs("Reference"))                                                                           \
            return GetReferenceText();                                                                     \
        return static_cast<MPArgReturnString*>(m_value)->m_value;                                          \
    }                                                                                                      \
    CString Class::GetValueText()                                                                          \
    {                                                                                                      \
        auto* value = ValueAs<MPArgReturnString>(GetValue());                                              \
        return value ? value->m_value : CString();                                                         \
    }                                                                                                      \
    int Class::SetValueText(const CString& text)                                                           \
    {                                                                                                      \
        static_cast<MPArgReturnString*>(m_value)->m_value = text;                                          \
        return 1;                                                                                          \
    }
#define VELTRANE_NAME_ARGUMENT_CLONE(Class)                                                                 \
    MPArguement* Class::Clone()                                                                            \
    {                                                                                                      \
        auto* copy = new Class;                                                                            \
        copy->CopyDefinition(*this);                                                                       \
        if (auto* value = ValueAs<MPArgReturnString>(GetValue()))                                          \
            static_cast<MPArgReturnString*>(copy->GetOwnValue())->m_value = value->m_value;                \
        return copy;                                                                                       \
    }
