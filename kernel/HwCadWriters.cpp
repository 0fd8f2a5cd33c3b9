/*
 * Forwards the exporter's calls to a writer session that Prelude creates, and holds the state that
 * must exist before there is one. VDA-FS sessions come from the kernel itself, IGES and STEP
 * sessions from a module loaded on first need. The calls run in the order Prelude, the Put
 * methods, Postlude, Write. Until Prelude has made a session the Put methods answer false, while
 * Postlude and Write answer an error.
 */
#include "kernel/HwCadWriters.h"

#include "kernel/HwCadWriterSession.h"
#include "kernel/IwBrep.h"
#include "kernel/IwCircle.h"
#include "kernel/KernelModule.h"
#include "kernel/vdafs/HwVdafsWriter.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>

namespace
{

// The same numbers as HwDetectCadFormat answers; 4 (SAT) has no constant because no writer takes
// it.
constexpr int kIges = 1, kVdafs = 2, kStep = 3;

// The translators report through their own log, not the console.
[[maybe_unused]] const bool quietTranslators = [] {
    // Runs during static initialisation, and the default messenger is shared, so other code in the
    // process that reports through it loses these stream printers too.
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    return true;
}();

// The writer's module, loaded on first use and kept to the program's end: its factory, or null with
// the reason.
MakeCadWriterSession LoadWriterModule(std::string& error)
{
    // Both statics are set up once, so a failed load is not tried again: later calls get the same
    // null and the same reason. The string comes first because the initialiser of the pointer
    // writes into it.
    static std::string failure;
    static const auto make = reinterpret_cast<MakeCadWriterSession>(
        kernel::LoadModuleEntry(VELTRANE_CAD_WRITER_MODULE, VELTRANE_CAD_WRITER_MODULE_NAME,
                                "veltrane_make_cad_writer_session", failure));
    error = failure;
    return make;
}

} // namespace

// Filled by position in the constructor, so a change in the order of the members must be made
// there too. The logger is held by reference and must outlive the exporter.
struct HwTSLibViaNlibExporter::Model
{
    int format;
    HwMessageLogger& logger;
    HwHeader header;
    std::unique_ptr<HwCadWriterSession> session; // made by Prelude
    bool writeCircles = false;
};

HwTSLibViaNlibExporter::HwTSLibViaNlibExporter(int format, HwMessageLogger& logger)
    : m_model(std::make_unique<Model>(Model{format, logger, {}, nullptr, false}))
{}

// Defined here because the unique_ptr needs the complete Model to delete it, and the header only
// declares that type.
HwTSLibViaNlibExporter::~HwTSLibViaNlibExporter() = default;

bool HwTSLibViaNlibExporter::IsWriterInstalled(int format)
{
    // Looks at the number alone and loads nothing, so Prelude can still answer
    // IW_ERR_NOT_SUPPORTED for IGES or STEP when the module fails to load.
    return format == kIges || format == kVdafs || format == kStep;
}

IwStatus HwTSLibViaNlibExporter::Prelude(const std::string& path)
{
    if (!IsWriterInstalled(m_model->format)) {
        m_model->logger.Log("This installation has no writer for the format of " + path);
        return IW_ERR_NOT_SUPPORTED;
    }
    // VDA-FS is written by the kernel itself; the other formats by the writer's module.
    if (!m_model->session && m_model->format == kVdafs) {
        m_model->session = HwMakeVdafsWriterSession(m_model->logger);
        // Hands over a header that was set before the session existed.
        m_model->session->SetHeader(m_model->header);
    }
    // Skipped for VDA-FS, whose session now exists, and on a repeated Prelude, which keeps the
    // earlier session.
    if (!m_model->session) {
        std::string error;
        const MakeCadWriterSession make = LoadWriterModule(error);
        if (!make) {
            m_model->logger.Log("The writer for " + path + " is not installed: " + error);
            return IW_ERR_NOT_SUPPORTED;
        }
        m_model->session.reset(make(m_model->format, &m_model->logger));
        m_model->session->SetHeader(m_model->header);
    }
    return m_model->session->Prelude(path);
}

void HwTSLibViaNlibExporter::SetHeader(const HwHeader& header)
{
    m_model->header = header;
    if (m_model->session)
        m_model->session->SetHeader(header);
}

bool HwTSLibViaNlibExporter::PutPoint(const IwVector3d& point, const HwAttributes& attributes)
{
    return m_model->session && m_model->session->PutPoint(point, attributes);
}

bool HwTSLibViaNlibExporter::PutCurve(const IwBSplineCurve& curve, const HwAttributes& attributes)
{
    return m_model->session && m_model->session->PutCurve(curve, attributes);
}

void HwTSLibViaNlibExporter::SetWriteCircles(bool on)
{
    m_model->writeCircles = on;
}

bool HwTSLibViaNlibExporter::PutCurve(const IwCircle& circle, const HwAttributes& attributes)
{
    return m_model->session && m_model->writeCircles && !circle.GetInterval().IsEmpty() &&
           m_model->session->PutCircle(circle, attributes);
}

bool HwTSLibViaNlibExporter::PutCurve(const IwLine& line, const HwAttributes& attributes)
{
    return m_model->session && m_model->session->PutLine(line, attributes);
}

bool HwTSLibViaNlibExporter::PutCoordinateSystem(const IwVector3d& origin, const IwVector3d& xAxis,
                                                 const IwVector3d& yAxis, const IwVector3d& zAxis,
                                                 const HwAttributes& attributes)
{
    return m_model->session && m_model->session->PutCoordinateSystem(origin, xAxis, yAxis, zAxis, attributes);
}

bool HwTSLibViaNlibExporter::PutBrepFaces(const IwBrep& brep, const HwAttributes& attributes)
{
    if (!m_model->session)
        return false;
    bool put = false;
    // With three faces of which the second fails, the log names face 2, counted from one, and the
    // answer is still true. A model without faces answers false and logs nothing.
    for (int face = 0; face < brep.GetFaceCount(); ++face) {
        IwBrep alone;
        if (alone.CopyFaces(brep, {face}) == IW_SUCCESS && m_model->session->PutBrep(alone, attributes))
            put = true;
        else
            m_model->logger.Log("Face " + std::to_string(face + 1) + " of " + attributes.name +
                                " could not be written.");
    }
    return put;
}

bool HwTSLibViaNlibExporter::PutBrep(const IwBrep& brep, const HwAttributes& attributes)
{
    return m_model->session && brep.ValidatePointers() == IW_SUCCESS && m_model->session->PutBrep(brep, attributes);
}

IwStatus HwTSLibViaNlibExporter::Postlude()
{
    return m_model->session ? m_model->session->Postlude() : IW_ERR_GENERAL;
}

IwStatus HwTSLibViaNlibExporter::Write(const std::string& path)
{
    if (m_model->session)
        return m_model->session->Write(path);
    m_model->logger.Log("The file " + path + " could not be written.");
    return IW_ERR_FILE;
}
