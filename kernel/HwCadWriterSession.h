#pragma once
// The CAD writer's translation, made by its module (kernel/module/): the exporter's operations, as
// HwTSLibViaNlibExporter describes them.
#include "kernel/HwCadReaders.h"

#include <string>

class IwBSplineCurve;
class IwCircle;
class IwLine;

class HwCadWriterSession
{
public:
    virtual ~HwCadWriterSession() = default;
    virtual IwStatus Prelude(const std::string& path) = 0;
    virtual void SetHeader(const HwHeader& header) = 0;
    virtual bool PutPoint(const IwVector3d& point, const HwAttributes& attributes) = 0;
    virtual bool PutCurve(const IwBSplineCurve& curve, const HwAttributes& attributes) = 0;
    virtual bool PutCircle(const IwCircle& circle, const HwAttributes& attributes) = 0;
    virtual bool PutLine(const IwLine& line, const HwAttributes& attributes) = 0;
    virtual bool PutCoordinateSystem(const IwVector3d& origin, const IwVector3d& xAxis, const IwVector3d& yAxis,
                                     const IwVector3d& zAxis, const HwAttributes& attributes) = 0;
    virtual bool PutBrep(const IwBrep& brep, const HwAttributes& attributes) = 0;
    virtual IwStatus Postlude() = 0;
    virtual IwStatus Write(const std::string& path) = 0;
};

// The module's entry point: a session for the format (the logger outlives it).
extern "C" {
using MakeCadWriterSession = HwCadWriterSession* (*)(int format, HwMessageLogger* logger);
}
