#pragma once
// The centre and size of a square slot from a measured plane and its four side lines.
#include "instruments/wizards/IMeasMultiStep.h"
#include "tessagar/FitShapes.h"

#include <array>

class IMeasSquareSlot : public IMeasMultiStep
{
public:
    explicit IMeasSquareSlot(IMeasWrap* wrap);

    // The multi-step behaviour; the first reading of a new plane starts the feature afresh.
    bool OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point) override;
    bool Compute() override;
    void FillGrid() override;
    void UpdateTitle() override;
    void MakeGeometry(const CString& group, const CString& point) override;
    void Report(const CString& group, const CString& point, bool appendToReport) override;
    void GetDefaultNames(CString& group, CString& point) const override;
    void ClearResultTexts() override;
    int GetStepCount() const override { return 5; }

    // The corners of neighbouring sides (1 with 2, 2 with 3, 3 with 4, 4 with 1): the midpoints of the
    // shortest segments between them.
    static std::array<Vector, 4> FindCorners(const std::array<GFLine, 4>& lines);
    // The least-squares line of the samples projected onto the plane; the details get the fit's report
    // lines either way, the second list its frame, geometry and statistics lines.
    bool FitLineInPlane(const GFPlane& plane, const BKWObArray<TargetRef>& samples, GFLine& line, FitSummary& summary,
                        CStringArray* details, CStringArray* second);

    const GFLine& GetLine(int side) const { return m_lines[std::size_t(side)]; }
    // Frame, geometry and statistics lines of every fit of the side's line since the wizard started.
    const CStringArray& GetGeometryNotes(int side) const { return m_geometryNotes[side]; }
    const CString& GetSizeText() const { return m_sizeText; }
    const CString& GetActualText() const { return m_actualText; }
    const CString& GetDifferenceText() const { return m_differenceText; }

private:
    enum Step { kPlane = 0, kLine1 = 1 };

    std::array<GFLine, 4> m_lines;
    CStringArray m_geometryNotes[4];
    CString m_sizeText;
    CString m_actualText;
    CString m_nominalText;
    CString m_differenceText;
};
