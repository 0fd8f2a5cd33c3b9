#pragma once
// What a request to add an instrument chooses: the model row, the base model, whether to start the
// interface program, and how instruments are placed automatically.
#include "platform/core/CObject.h"

class AddInstrumentOptions : public CObject
{
    DECLARE_SERIAL(AddInstrumentOptions)
public:
    AddInstrumentOptions() { Reset(); }
    AddInstrumentOptions(const AddInstrumentOptions&) = default;
    AddInstrumentOptions& operator=(const AddInstrumentOptions&) = default;

    void Reset();

    // Version byte 0, type code, model code, launch, working frame and axis (32-bit), spacing.
    void Serialize(CArchive& ar) override;

    // Signed: -1 chooses no model.
    SHORT m_typeCode;
    SHORT m_modelCode;
    LONG m_launchInterface;
    LONG m_inWorkingFrame;
    LONG m_placementAxis;
    double m_spacing; // inches between automatically placed instruments; negative means 50
};
