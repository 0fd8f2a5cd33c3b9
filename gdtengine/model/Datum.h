#pragma once

#include "gdtengine/model/Annotation.h"

namespace GDTAnalysis
{

// A datum label ("A", "B", ...) naming its feature as a datum.
class IGDTDatum : public IGDTAnnotation
{
public:
    IGDTDatum() = default;
    IGDTDatum(const IGDTDatum&) = default;

    virtual void SetLabel(const CMyString& label) { m_label = label; }
    virtual CMyString GetLabel() { return m_label; }

    bool Evaluate() override;
    bool Validate() override;
    // Also checks the label's characters: `standard` 0 allows one or two capitals without I, O
    // and Q, 1 a single capital; other values check nothing.
    bool Prepare(int standard, int b) override;

private:
    CMyString m_label;
};

class CGDTDatum : public IGDTDatum
{
public:
    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // A label keeps no results.
    bool Reset() override { return true; }
};
} // namespace GDTAnalysis
