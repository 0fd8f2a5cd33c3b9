#pragma once
// The CAD reader program's answer: every call a reader made on its receptacle and every line it logged,
// in order, then the read's status and the shapes of its models and curves in one binary block.
// HwCadReadRecorder writes it in the reader program; HwReplayCadRead hands it to the program's
// receptacle, after checking the whole answer.
#include "kernel/HwCadReaders.h"

#include <memory>
#include <string>
#include <string_view>

// A receptacle that records what it is passed; its answers (the kinds wanted, the format) are those of
// the receptacle the answer is for.
class HwCadReadRecorder : public HwTSLibReceptacleInterface
{
public:
    HwCadReadRecorder(int formatCode, bool points, bool coordinateSystems, bool curves, bool surfaces);
    ~HwCadReadRecorder() override;

    int GetFormatCode() const override { return m_formatCode; }
    bool WantsPoints() override { return m_points; }
    bool WantsCoordinateSystems() override { return m_coordinateSystems; }
    bool WantsCurves() override { return m_curves; }
    bool WantsSurfaces() override { return m_surfaces; }

    IwStatus PassHeader(const HwHeader& header) override;
    IwStatus PassEntityCounts(long points, long curves, long surfaces, long breps) override;
    IwStatus PassPoint(long id, const IwVector3d& point, const HwAttributes& attributes) override;
    IwStatus PassLine(long id, const IwVector3d& start, const IwVector3d& end, const HwAttributes& attributes) override;
    IwStatus PassCircle(long id, const IwVector3d& centre, const IwVector3d& xAxis, const IwVector3d& yAxis,
                        double radius, double sweep, const HwAttributes& attributes) override;
    IwStatus PassCurve(long id, IwBSplineCurve* curve, const HwAttributes& attributes) override;
    IwStatus PassCoordinateSystem(long id, const IwVector3d& origin, const IwVector3d& xAxis, const IwVector3d& yAxis,
                                  const IwVector3d& zAxis, const HwAttributes& attributes) override;
    IwStatus PassBrep(long id, IwBrep* brep, const HwAttributes& attributes) override;
    IwStatus PassException(const std::string& report) override;

    // The whole answer: the calls, the logger's lines (its notes as notes), the read's status, the shapes.
    std::string Answer(const HwMessageLogger& logger, IwStatus status);

private:
    struct Shapes;
    int m_formatCode;
    bool m_points, m_coordinateSystems, m_curves, m_surfaces;
    std::string m_calls;
    std::unique_ptr<Shapes> m_shapes;
};

// What an answer held, for the operator: faces, shells and solids of the models passed, and the other
// entities.
struct HwCadReadCounts
{
    long faces = 0, shells = 0, solids = 0, curves = 0, points = 0, frames = 0;
    // "Read 487 faces in 1 shell (1 solid), 2 curves." and the like, naming only what there was.
    std::string Text() const;
};

// Hands the answer to the receptacle, call by call, stopping at the first answer other than success, and
// writes its lines to the logger. A damaged answer passes nothing: IW_ERR_FILE with the reason in `error`.
// The program's watch (HwCadReaderBounds.h) is asked as the calls are handed, so that a large answer
// keeps the program's bounds: once it gives a reason, the calls after are not handed, IW_ERR_FILE with
// that reason in `error`.
IwStatus HwReplayCadRead(std::string_view answer, HwTSLibReceptacleInterface& receptacle, HwMessageLogger& logger,
                         HwCadReadCounts& counts, std::string& error);
