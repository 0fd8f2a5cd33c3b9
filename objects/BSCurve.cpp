#include "objects/BSCurve.h"

#include "document/CTDoc.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwError.h"
#include "objects/KernelRecord.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "surfacing/FileChunk.h"
#include "surfacing/KernelValues.h"
#include "surfacing/TessOptions.h"

#include <memory>
#include <string>

IMPLEMENT_SERIAL(BSCurve, BaseCurve, 1)

namespace {
constexpr const char* kBSCurveSource = "Surfacing\\BSCurve";
}

BSCurve::BSCurve() = default;

BSCurve::~BSCurve() = default;

void BSCurve::SetCurve(IwBSplineCurve* curve) { m_curve.reset(curve); }

IwBSplineCurve* BSCurve::GetWorldCurve() const
{
    if (!m_curve)
        return nullptr;
    auto* copy = new IwBSplineCurve(*m_curve);
    copy->Transform(ToPlacement(m_transform));
    return copy;
}

bool BSCurve::IntersectCurve(const BSCurve& other, Vector& point) const
{
    const std::unique_ptr<IwBSplineCurve> mine(GetWorldCurve());
    const std::unique_ptr<IwBSplineCurve> theirs(other.GetWorldCurve());
    IwVector3d onMine, onTheirs;
    if (!mine || !theirs || mine->ClosestPoints(*theirs, onMine, onTheirs) != IW_SUCCESS)
        return false;
    point = (FromIw(onMine) + FromIw(onTheirs)) * 0.5;
    return true;
}

bool BSCurve::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    if (!m_curve || m_curve->IsEmpty())
        return false;
    Transform toLocal = m_transform;
    toLocal.Invert();
    double t;
    IwVector3d foot;
    if (m_curve->ClosestPoint(ToIw(toLocal.Multiply(point)), t, foot) != IW_SUCCESS)
        return false;
    projected = m_transform.Multiply(FromIw(foot));
    normal = point - projected;
    normal.Normalize();
    return true;
}

Blob* BSCurve::Clone()
{
    auto* copy = new BSCurve;
    if (m_curve)
        copy->SetCurve(new IwBSplineCurve(*m_curve));
    copy->m_strSourceText = m_strSourceText;
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy;
}

void BSCurve::UpdateGeometry()
{
    ClearGraphics();
    if (m_curve) {
        TessOptions defaults;
        const CTDoc* document = GetDoc();
        const TessOptions& options = document && document->m_pTessOptions ? *document->m_pTessOptions : defaults;
        int previous = -1;
        for (const IwVector3d& p : m_curve->Tessellate(options.m_dChordalDeviation, options.m_dEdgeAngle)) {
            const int vertex = AddVertex(FromIw(p));
            if (previous >= 0)
                AddEdge(previous, vertex);
            previous = vertex;
        }
    }
    BaseCurve::UpdateGeometry();
}

void BSCurve::ScaleGeometry(double factor)
{
    if (m_curve)
        m_curve->Transform(IwAxis2Placement(), factor);
}

void BSCurve::Serialize(CArchive& ar)
{
    BaseCurve::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_strSourceText;
        KernelRecord::Write(ar, m_curve ? m_curve->WriteRecord() : IwBSplineCurve().WriteRecord());
        return;
    }

    BYTE version;
    ar >> version;
    m_loadProblem.Empty();
    if (version == kVersion) {
        ar >> m_strSourceText;
        const std::string record = KernelRecord::Read(ar, "curve record");
        auto curve = std::make_unique<IwBSplineCurve>();
        if (IwStatus status = curve->ReadRecord(record); status != IW_SUCCESS) {
            iwos_ErrorMessage(status, kBSCurveSource, __LINE__);
            m_loadProblem = BKWLang.Get("its stored curve is damaged");
            curve.reset();
        }
        SetCurve(curve.release());
        return;
    }
    if (version == 0) {
        FileChunk chunk;
        chunk.Serialize(ar);
        m_loadProblem = BKWLang.Get("it is stored in the original geometry kernel's file form, which cannot be read");
        SetCurve(nullptr);
        return;
    }
    CString message;
    message.Format(BKWLang.Get("The curve \"%s\" is stored in a form this program cannot read; the job cannot be "
                               "read past it.")
                       .GetString(),
                   m_name.GetString());
    ar.ThrowError(CArchiveException::badSchema, message);
}
