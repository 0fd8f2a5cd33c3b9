#pragma once
// The centre of a pin or hole where the line through two measured points pierces a measured plane.
#include "instruments/wizards/IMeasMultiStep.h"

class IMeas2PtPinHole : public IMeasMultiStep
{
public:
    explicit IMeas2PtPinHole(IMeasWrap* wrap);

    // "Point 1" and "Point 2" keep their newest reading; a reading into "Point 1" moves on to "Point 2".
    bool OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point) override;
    bool Compute() override;
    // Without plane samples the points come next.
    void SetNominal(const TargetRef& point) override;
    void FillGrid() override;
    void UpdateTitle() override;
    void Report(const CString& group, const CString& point, bool appendToReport) override;
    void GetDefaultNames(CString& group, CString& point) const override;
    void ClearResultTexts() override;
    int GetStepCount() const override { return 3; }

    // The point of the line p1 p2 on the plane (point and unit normal); false, with p1, when the line
    // runs parallel to the plane.
    static bool IntersectLineWithPlane(const Vector& planePoint, const Vector& planeNormal, const Vector& p1,
                                       const Vector& p2, Vector& point);
    // The foot of the nominal on the line through p1 and p2.
    static Vector ProjectOntoLine(const Vector& p1, const Vector& p2, const Vector& nominal);

    const CString& GetActualText() const { return m_actualText; }
    const CString& GetDifferenceText() const { return m_differenceText; }

private:
    enum Step { kPlane = 0, kPoint1 = 1, kPoint2 = 2 };

    CString m_actualText;
    CString m_nominalText;
    CString m_differenceText;
};
