#pragma once
// The CAD file writer: the exporter gathers the entities the program hands it, each with its name
// and colour, and writes them with the file's header as an IGES, VDA-FS or STEP file. Geometry is
// handed over in the header's length unit.
#include "kernel/HwCadReaders.h"

#include <memory>
#include <string>

class IwBSplineCurve;
class IwCircle;
class IwLine;

class HwTSLibViaNlibExporter
{
public:
    // 1 IGES, 2 VDA-FS, 3 STEP, 4 SAT; the logger takes what the writing meets.
    HwTSLibViaNlibExporter(int format, HwMessageLogger& logger);
    ~HwTSLibViaNlibExporter();
    HwTSLibViaNlibExporter(const HwTSLibViaNlibExporter&) = delete;
    HwTSLibViaNlibExporter& operator=(const HwTSLibViaNlibExporter&) = delete;

    // Whether this installation has a writer for the format.
    static bool IsWriterInstalled(int format);

    // Starts the file: IW_SUCCESS, or IW_ERR_NOT_SUPPORTED for a format without a writer here.
    IwStatus Prelude(const std::string& path);
    void SetHeader(const HwHeader& header);

    // Each copies what it is given and answers true when it took the entity (always false before
    // Prelude). A coordinate system is written only to IGES files.
    bool PutPoint(const IwVector3d& point, const HwAttributes& attributes);
    bool PutCurve(const IwBSplineCurve& curve, const HwAttributes& attributes);
    // Circles are taken, as circles of the file, only while circle writing is on (off at first); an
    // arc over an empty interval is refused.
    void SetWriteCircles(bool on);
    bool PutCurve(const IwCircle& circle, const HwAttributes& attributes);
    // A straight segment, as a line of the file where the format has lines; one of no length is refused.
    bool PutCurve(const IwLine& line, const HwAttributes& attributes);
    bool PutCoordinateSystem(const IwVector3d& origin, const IwVector3d& xAxis, const IwVector3d& yAxis,
                             const IwVector3d& zAxis, const HwAttributes& attributes);
    // A model face by face: each face goes in as a surface of its own with the model's name and
    // colour; true when one did (a face that does not is noted in the log).
    bool PutBrepFaces(const IwBrep& brep, const HwAttributes& attributes);
    // A model whole, as one entity with its shells and solids; one that fails the kernel's check
    // (ValidatePointers) is declined, so that no unsound solid goes into the file.
    bool PutBrep(const IwBrep& brep, const HwAttributes& attributes);

    // Translates the entities into the file's model: IW_SUCCESS, else IW_ERR_GENERAL.
    IwStatus Postlude();
    // Writes the translated model to the path: IW_SUCCESS, else IW_ERR_FILE.
    IwStatus Write(const std::string& path);

private:
    struct Model;
    std::unique_ptr<Model> m_model;
};
