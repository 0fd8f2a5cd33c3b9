#pragma once
// The centre and size of a rounded slot from a measured plane and its two end circles.
#include "instruments/wizards/IMeasMultiStep.h"
#include "tessagar/FitShapes.h"

class IMeasRoundSlot : public IMeasMultiStep
{
public:
    explicit IMeasRoundSlot(IMeasWrap* wrap);

    // The multi-step behaviour; the first reading of a new plane starts the feature afresh.
    bool OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point) override;
    bool Compute() override;
    void FillGrid() override;
    void UpdateTitle() override;
    void MakeGeometry(const CString& group, const CString& point) override;
    void Report(const CString& group, const CString& point, bool appendToReport) override;
    void GetDefaultNames(CString& group, CString& point) const override;
    void ClearResultTexts() override;
    int GetStepCount() const override { return 3; }

    const GFCircle& GetCircle(int end) const { return m_circles[end]; }
    // Frame, geometry and statistics lines of every fit of the end's circle since the wizard started.
    const CStringArray& GetGeometryNotes(int end) const { return m_geometryNotes[end]; }
    const CString& GetSizeText() const { return m_sizeText; }
    const CString& GetActualText() const { return m_actualText; }
    const CString& GetDifferenceText() const { return m_differenceText; }

private:
    enum Step { kPlane = 0, kCircle1 = 1, kCircle2 = 2 };

    GFCircle m_circles[2];
    CStringArray m_geometryNotes[2];
    CString m_sizeText;
    CString m_actualText;
    CString m_nominalText;
    CString m_differenceText;
};
