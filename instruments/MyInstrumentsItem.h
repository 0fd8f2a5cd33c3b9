#pragma once
// One favourite instrument of the add-instrument dialog: the options it was last added with. Its type
// code is its key.
#include "instruments/AddInstrumentOptions.h"

class MyInstrumentsItem : public CObject
{
    DECLARE_SERIAL(MyInstrumentsItem)
public:
    MyInstrumentsItem() = default;
    explicit MyInstrumentsItem(const AddInstrumentOptions& options) : m_options(options) {}
    MyInstrumentsItem(const MyInstrumentsItem& other) : CObject(), m_options(other.m_options) {}

    // Version byte 1, then the options' record; a version-0 record holds only the type and model codes.
    void Serialize(CArchive& ar) override;

    AddInstrumentOptions m_options;
};
