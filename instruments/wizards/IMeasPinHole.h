#pragma once
// The centre and radius of a pin or a hole from a measured plane and a circle in it.
#include "instruments/wizards/IMeasMultiStep.h"
#include "tessagar/FitShapes.h"

class IMeasPinHole : public IMeasMultiStep
{
public:
    explicit IMeasPinHole(IMeasWrap* wrap);

    // The multi-step behaviour; the first reading of a new plane starts the feature afresh.
    bool OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point) override;
    bool Compute() override;
    void FillGrid() override;
    void UpdateTitle() override;
    void MakeGeometry(const CString& group, const CString& point) override;
    void Report(const CString& group, const CString& point, bool appendToReport) override;
    void GetDefaultNames(CString& group, CString& point) const override;
    void ClearResultTexts() override;
    int GetStepCount() const override { return 2; }

    // 0 a pin, 1 a hole.
    void SetHole(int hole) { m_hole = hole; }
    int IsHole() const { return m_hole; }
    const GFCircle& GetCircle() const { return m_circle; }
    // Frame, geometry and statistics lines of every circle fit since the wizard started.
    const CStringArray& GetGeometryNotes() const { return m_geometryNotes; }
    const CString& GetActualText() const { return m_actualText; }
    const CString& GetDifferenceText() const { return m_differenceText; }

private:
    enum Step { kPlane = 0, kCircle = 1 };

    GFCircle m_circle;
    int m_hole = 1;
    CStringArray m_geometryNotes;
    CString m_actualText;
    CString m_nominalText;
    CString m_differenceText;
};
