#pragma once
// Two pipe objects (any objects with a direction) to be joined end to end. With neither tube cut
// the relationship searches one cut plane that suits both and proposes it to each; with one tube
// cut it proposes to the other the cut that meets it; with both cut it reports how well the two
// cuts meet. Its angle and distance results, tolerances and report row are those of the direction
// relationship; the evaluation is its own.
#include "olmarek/Ray.h"
#include "olmarek/Transform.h"
#include "relationships/ObjectToObjectDirectionRel.h"

#include <memory>

class PipeSegment;

class RelPipeToPipe : public ObjectToObjectDirectionRel
{
    DECLARE_SERIAL(RelPipeToPipe)
public:
    static constexpr BYTE kVersion = 1;

    RelPipeToPipe();
    ~RelPipeToPipe() override;

    // The direction relationship's record, version byte 1, the axis offset, axis alignment and
    // centre pull weights, the out-of-material weight and static offset, then both tubes.
    void Serialize(CArchive& ar) override;

    // "Pipe to Pipe Relationship" on both tubes, then a new evaluation.
    void ShowProperties() override;
    // "Pipe to Pipe Realtionship Weights" on the five weights and the fit weight; true on OK.
    bool EditWeights();
    void EditTolerance() override {}
    void EditFitConstraints() override {}
    bool HasReportTable() override { return true; }
    // The result lines, one text row each.
    bool GetReportTable(GReportTable& table) override;
    void ScaleLengths(double factor) override;
    void DrawInView(CTView* view) override;
    // 1 when computed; 0 when the process lock is held or an object has no direction.
    int Evaluate() override;
    bool IsResultDisplayed() override;

    // Neither tube cut: searches a common cut plane and proposes it to both.
    bool ProposeCut();
    // One tube cut: proposes to the other the cut that meets it.
    bool EvaluateOneCut(PipeSegment& cut, PipeSegment& uncut);
    // Both cut: how well the second cut meets the first.
    bool EvaluateBothCut();
    // Weights a tube's seven cut residuals in place: offsets, tilts and centre by their weights,
    // the two out-of-material values by the one-sided penalty.
    void ApplyWeights(GenVec& residuals) const;

    PipeSegment& GetFirstSegment() { return *m_firstSegment; }
    PipeSegment& GetSecondSegment() { return *m_secondSegment; }
    const Ray& GetFirstAxis() const { return m_firstAxis; }
    const Ray& GetSecondAxis() const { return m_secondAxis; }

private:
    std::unique_ptr<PipeSegment> m_firstSegment;
    std::unique_ptr<PipeSegment> m_secondSegment;

public:
    double m_outOfMaterialWeight = 10.0;
    double m_outOfMaterialOffset = 1.0;
    double m_axisOffsetWeight = 2.0;
    double m_axisAlignmentWeight = 1.0;
    double m_centrePullWeight = 0.1;

private:
    Ray m_firstAxis;
    Ray m_secondAxis;
    Transform m_firstPlacement;
    Transform m_secondPlacement;
};
