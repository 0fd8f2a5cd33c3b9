#pragma once
// One argument of a catalogue command: its type code, label, result flag and optional default.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>

class MPArgReturn;

class ArgDescriptor : public CObject
{
public:
    ArgDescriptor();
    ~ArgDescriptor() override;

    int m_typeCode = 0;
    CString m_label;
    int m_output = 0;
    std::unique_ptr<MPArgReturn> m_default;
};
