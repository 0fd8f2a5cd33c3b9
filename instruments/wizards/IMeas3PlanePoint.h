#pragma once
// The corner where three measured planes meet.
#include "instruments/wizards/IMeasMultiStep.h"
#include "olmarek/Vector.h"
#include "tessagar/FitShapes.h"

class IMeas3PlanePoint : public IMeasMultiStep
{
public:
    explicit IMeas3PlanePoint(IMeasWrap* wrap);

    bool Compute() override;
    void FillGrid() override;
    void UpdateTitle() override;
    void Report(const CString& group, const CString& point, bool appendToReport) override;
    void GetDefaultNames(CString& group, CString& point) const override;
    void ClearResultTexts() override;
    int GetStepCount() const override { return 3; }

    // The point where the three fitted planes meet, through the document; false (after its message)
    // without a single one.
    bool IntersectPlanes(const GFPlane (&planes)[3], Vector& corner) const;

    const CString& GetActualText() const { return m_actualText; }
    const CString& GetDifferenceText() const { return m_differenceText; }

private:
    CString m_actualText;
    CString m_nominalText;
    CString m_differenceText;
};
