#include "cad/BKWCADInterface.h"

#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/files/CADFlags.h"
#include "document/settings/LayerNumberIndex.h"
#include "document/settings/VXLayerManager.h"
#include "kernel/IwError.h"
#include "objects/BSCurve.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StopNow.h"
#include "olmarek/StringHelper.h"
#include "olmarek/Transform.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/KernelValues.h"
#include "surfacing/SurfUtils.h"

#include <cmath>
#include <memory>

namespace {
// Job length-unit codes (0 m, 1 cm, 2 mm, 3 ft, 4 in) of the header's unit codes; -1 for others.
int JobUnitOfHeaderUnit(int code)
{
    switch (code) {
    case 0: return 4;
    case 1: return 2;
    case 2: return 3;
    case 4: return 0;
    case 8: return 1;
    default: return -1;
    }
}

const char* HeaderUnitName(int code)
{
    switch (code) {
    case 0: return "Inches";
    case 1: return "Millimeters";
    case 2: return "Feet";
    case 4: return "Meters";
    case 8: return "Centimeters";
    case 10: return "Unspecified";
    default: return nullptr;
    }
}

CString Line2(const char* label, const CString& text)
{
    CString line;
    line.Format("%s = %s", BKWLang.Get(label).GetString(), text.GetString());
    return line;
}

CString LineF(const char* label, double value, const char* format = "%s = %f")
{
    CString line;
    line.Format(format, BKWLang.Get(label).GetString(), value);
    return line;
}
// A text of the kit as the program's text; false, with an empty text and error 1002 reported, for one
// that cannot be read.
bool ReadKitText(const std::string& kit, CString& text)
{
    SurfUtils::FromKernelString(kit, text);
    if (StringHelper::isPrintableString(text))
        return true;
    iwos_ErrorMessage(IW_ERR_BAD_TEXT, "BKWCADInterface", __LINE__);
    text.Empty();
    return false;
}

// A text attribute: found when the entity has one; one that cannot be read counts as found, empty.
BOOL TextAttribute(const std::string& kit, CString& text)
{
    text.Empty();
    if (kit.empty())
        return FALSE;
    ReadKitText(kit, text);
    return TRUE;
}
} // namespace

BKWCADInterface::BKWCADInterface(CTDoc& document)
    : m_document(document), m_flags(*document.m_pCADFlags), m_progress("Constructing CAD Entities", 1, 0)
{}

BKWCADInterface::~BKWCADInterface() { m_progress.Kill(); }

bool BKWCADInterface::WantsPoints() { return m_flags.m_bPoints != 0; }

bool BKWCADInterface::WantsCoordinateSystems() { return m_flags.m_bPlanes || m_flags.m_bFrames; }

bool BKWCADInterface::WantsCurves() { return m_flags.m_bCurves || m_flags.m_bLines || m_flags.m_bCircles; }

bool BKWCADInterface::WantsSurfaces() { return m_flags.m_bSurfaces != 0; }

IwStatus BKWCADInterface::PassHeader(const HwHeader& header)
{
    CStringArray lines;
    const std::pair<const char*, const std::string*> texts[] = {{"Software Source", &header.softwareSource},
                                                                 {"Preprocessor", &header.preprocessor},
                                                                 {"Author", &header.author},
                                                                 {"Organization", &header.organization}};
    for (const auto& [label, text] : texts)
        if (!text->empty()) {
            CString copy;
            if (!ReadKitText(*text, copy))
                return IW_ERR_BAD_TEXT;
            lines.Add(Line2(label, copy));
        }

    int unit = 10;
    double modifier = 1.0;
    if (header.hasUnits) {
        unit = header.unitCode;
        modifier = header.scaleModifier;
        if (const char* name = HeaderUnitName(unit))
            lines.Add(Line2("File Units", BKWLang.Get(name)));
        lines.Add(LineF("Scale Modifier", modifier));
    } else {
        lines.Add(Line2("Units", BKWLang.Get("Unspecified")));
    }
    if (int fileUnit = JobUnitOfHeaderUnit(unit); fileUnit >= 0)
        m_dScale = fileUnit == m_document.m_nUnits
                       ? modifier
                       : CTDoc::UnitConversionFactor(fileUnit, m_document.m_nUnits) * modifier;
    lines.Add(LineF("Effective conversion to current job units", m_dScale));
    if (std::round(m_dScale * 1e8) / 1e8 == 1.0) {
        m_dScale = 1.0;
        lines.Add(BKWLang.Get("Same scale as current job - no scale applied"));
    }
    if (header.hasTolerance) {
        if (header.tolerance > 0.0)
            m_dTolerance = header.tolerance;
        lines.Add(LineF("Tolerance", m_dTolerance, "%s = %.10e"));
    }

    if (!m_bSummarySuppressed) {
        const CString heading = BKWLang.Get("CAD Source Summary");
        m_document.AddLogEntryWithLines(heading, lines, LogEntry::eOperation);
        DResiduals summary;
        summary.m_pLines = &lines;
        summary.m_strHeading = heading;
        if (summary.DoModal() != IDOK)
            return IW_ERR_STOP;
    }
    m_bScaleActive = 0;
    if (m_dScale != 1.0) {
        m_bScaleActive = 1;
        CString question;
        question.Format("%s (%f)", BKWLang.Get("File units differ from job units - adjust scale accordingly?").GetString(),
                        m_dScale);
        if (AfxMessageBox(question, MB_YESNO) == IDNO) {
            m_dScale = 1.0;
            m_bScaleActive = 0;
        }
    }
    m_scalePlacement = IwAxis2Placement();
    m_scaleVector = m_bScaleActive ? IwVector3d(m_dScale, m_dScale, m_dScale) : IwVector3d(1, 1, 1);
    return IW_SUCCESS;
}

IwStatus BKWCADInterface::PassEntityCounts(long, long curves, long surfaces, long breps)
{
    if (Collection* collection = m_document.m_pCollections->GetActiveCollection()) {
        const CollectionBlobs& blobs = collection->GetBlobs();
        m_strCurveSeed = blobs.MakeUniqueName("B-Spline", RUNTIME_CLASS(BSCurve), TRUE);
        m_strCircleSeed = blobs.MakeUniqueName("Circle", RUNTIME_CLASS(Circle), TRUE);
        m_strLineSeed = blobs.MakeUniqueName("Line", RUNTIME_CLASS(Line), TRUE);
        m_strSurfaceSeed = blobs.MakeUniqueName("Surface", RUNTIME_CLASS(TrimmedSurf), TRUE);
    }
    m_nTotal = (m_flags.m_bSurfaces ? surfaces + breps : 0) + (WantsCurves() ? curves : 0);
    m_progress.Update(0, m_nTotal);
    return IW_SUCCESS;
}

Vector BKWCADInterface::ToWorld(const IwVector3d& point) const
{
    Vector scaled = FromIw(point) * (m_bScaleActive ? m_dScale : 1.0);
    Vector world;
    m_document.FromWorking(scaled, world);
    return world;
}

void BKWCADInterface::Colour(Blob& object, const HwAttributes& attributes)
{
    object.GetColor() = m_document.m_pWorkingColor->GetWorkingColor();
    if (attributes.hasColor)
        object.GetColor().SetColorRef(RGB(int(attributes.red * 255), int(attributes.green * 255),
                                          int(attributes.blue * 255)));
    else if (attributes.hasFaceColor && dynamic_cast<TrimmedSurf*>(&object))
        object.GetColor().SetColorRef(RGB(int(attributes.faceRed * 255), int(attributes.faceGreen * 255),
                                          int(attributes.faceBlue * 255)));
}

void BKWCADInterface::Dress(Blob& object, const HwAttributes& attributes, CString& seed)
{
    Colour(object, attributes);
    CString name;
    GetEntityName(attributes, name);
    if (name.IsEmpty() && !GetEntityLabel(attributes, name)) {
        name = seed;
        StringHelper::IncrementName(seed);
    }
    object.SetName(name);
}

void BKWCADInterface::PutOnLayers(Blob& object, const CWordArray& levels)
{
    if (!m_layerNumbers)
        m_layerNumbers = std::make_unique<LayerNumberIndex>(m_document.GetLayerManager());
    std::vector<DWORD> ids;
    ids.reserve(size_t(levels.GetSize()));
    for (INT_PTR i = 0; i < levels.GetSize(); ++i)
        ids.push_back(DWORD(m_layerNumbers->GetOrAdd(levels[i])));
    object.GetLayerData().SetLayers(ids);
}

CWordArray BKWCADInterface::ObjectLevels(const HwAttributes& object)
{
    CWordArray levels;
    GetEntityLevels(object, levels);
    return levels;
}

BOOL BKWCADInterface::GetExtraSurfaceText(const HwAttributes&, CString&) { return FALSE; }

BOOL BKWCADInterface::GetEntityName(const HwAttributes& object, CString& text)
{
    return TextAttribute(object.name, text);
}

BOOL BKWCADInterface::GetEntityNameFromList(const HwAttributes& attributes, CString& text)
{
    return TextAttribute(attributes.name, text);
}

BOOL BKWCADInterface::GetEntityTransformFromList(const HwAttributes& attributes, Transform& transform)
{
    if (!attributes.hasTransform)
        return FALSE;
    const double scale = m_bScaleActive ? m_dScale : 1.0;
    const IwVector3d& t = attributes.translation;
    const double (&r)[3][3] = attributes.rotation;
    const double matrix[4][4] = {{r[0][0], r[0][1], r[0][2], t.x * scale},
                                 {r[1][0], r[1][1], r[1][2], t.y * scale},
                                 {r[2][0], r[2][1], r[2][2], t.z * scale},
                                 {0, 0, 0, 1}};
    transform.Set(matrix);
    return TRUE;
}

BOOL BKWCADInterface::GetEntityTransform(const HwAttributes& object, Transform& transform)
{
    return GetEntityTransformFromList(object, transform);
}

BOOL BKWCADInterface::GetEntityLevelsFromList(const HwAttributes& attributes, CWordArray& levels)
{
    if (attributes.levels.empty())
        return FALSE;
    for (int level : attributes.levels)
        levels.Add(WORD(level & 0xFFFF));
    return TRUE;
}

BOOL BKWCADInterface::GetEntityLevels(const HwAttributes& object, CWordArray& levels)
{
    return GetEntityLevelsFromList(object, levels);
}

BOOL BKWCADInterface::GetEntityLabel(const HwAttributes& object, CString& text)
{
    return TextAttribute(object.label, text);
}

BOOL BKWCADInterface::GetEntityLabelFromList(const HwAttributes& attributes, CString& text)
{
    return TextAttribute(attributes.label, text);
}

BOOL BKWCADInterface::GetEntitySourceText(const HwAttributes& object, CString& text)
{
    return TextAttribute(object.sourceText, text);
}

BOOL BKWCADInterface::IsPlaneEntity(const HwAttributes& attributes) { return attributes.plane ? TRUE : FALSE; }

BOOL BKWCADInterface::GetPlaneSize(const HwAttributes& attributes, double& size)
{
    size = attributes.plane && attributes.planeSize > 0.0 ? attributes.planeSize : 20.0;
    return attributes.plane ? TRUE : FALSE;
}

IwStatus BKWCADInterface::Progress(bool countFirst)
{
    if (countFirst)
        m_progress.Update(++m_nProcessed, m_nTotal);
    else
        m_progress.Update(m_nProcessed++, m_nTotal);
    return StopNow ? IW_ERR_STOP : IW_SUCCESS;
}

IwStatus BKWCADInterface::PassPoint(long, const IwVector3d& point, const HwAttributes& attributes)
{
    ++m_nHanded;
    if ((attributes.blanked && m_flags.m_bIgnoreNoShows) || !m_flags.m_bPoints)
        return IW_SUCCESS;
    Collection* collection = m_document.m_pCollections->GetActiveCollection();
    if (!collection)
        return IW_ERR_STOP;
    CollectionBlobs& blobs = collection->GetBlobs();
    auto* group = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(m_flags.m_strGroupName, false)));
    CString name;
    const bool named = GetEntityNameFromList(attributes, name) || GetEntityLabelFromList(attributes, name);
    ContainerTargetArray& targets = group->GetTargets();
    if (!m_pointNames || !m_pointNames->Describes(targets))
        m_pointNames = std::make_unique<TargetNameIndex>(targets);
    if (!named) {
        name.Format("%s%u", m_flags.m_strGroupName.GetString(), m_flags.m_nPointNumber);
        name = m_pointNames->MakeUnique(name);
    }
    TargetIndex index = group->AddTarget(ToWorld(point), name, 0.0);
    if (attributes.blanked)
        targets.GetTarget(index)->SetShown(false);
    m_pointNames->Added(name, targets);
    ++m_flags.m_nPointNumber;
    ++m_nMade;
    return IW_SUCCESS;
}

IwStatus BKWCADInterface::PassLine(long, const IwVector3d& start, const IwVector3d& end, const HwAttributes& attributes)
{
    ++m_nHanded;
    if ((attributes.blanked && m_flags.m_bIgnoreNoShows) || !m_flags.m_bLines)
        return IW_SUCCESS;
    Collection* collection = m_document.m_pCollections->GetActiveCollection();
    if (!collection)
        return IW_ERR_STOP;
    auto* line = new Line;
    line->SetSourceIndex(m_nSourceIndex);
    line->SetFromPoints(ToWorld(start), ToWorld(end));
    Dress(*line, attributes, m_strLineSeed);
    collection->GetBlobs().Add(line);
    PutOnLayers(*line, ObjectLevels(attributes));
    line->UpdateGeometry();
    ++m_nMade;
    IwStatus status = Progress(true);
    if (attributes.blanked)
        line->SetVisible(false, true);
    return status;
}

IwStatus BKWCADInterface::PassCoordinateSystem(long, const IwVector3d& origin, const IwVector3d& xAxis,
                                               const IwVector3d& yAxis, const IwVector3d& zAxis,
                                               const HwAttributes& attributes)
{
    ++m_nHanded;
    const bool plane = IsPlaneEntity(attributes) != 0;
    if ((attributes.blanked && m_flags.m_bIgnoreNoShows) || !(plane ? m_flags.m_bPlanes : m_flags.m_bFrames))
        return IW_SUCCESS;
    Collection* collection = m_document.m_pCollections->GetActiveCollection();
    if (!collection)
        return IW_ERR_STOP;
    const double scale = m_bScaleActive ? m_dScale : 1.0;
    double size = 20.0;
    if (plane) {
        GetPlaneSize(attributes, size);
        size *= scale;
    }
    CString name;
    if (!GetEntityNameFromList(attributes, name) && !GetEntityLabelFromList(attributes, name))
        name = collection->GetBlobs().MakeUniqueName(plane ? "Plane" : "Frame", nullptr, TRUE);
    Vector x = FromIw(xAxis), y = FromIw(yAxis), z = FromIw(zAxis);
    x.Normalize();
    y.Normalize();
    z.Normalize();
    Transform working;
    working.SetAxes(x, y, z);
    working.SetTranslation(FromIw(origin) * scale);
    Transform world;
    m_document.FromWorkingTransform(working, world);
    BlobRef added;
    if (!plane)
        m_document.AddNamedFrame(added, world, name);
    else
        m_document.CreateSquarePlane(added, size, collection);
    Blob& object = *m_document.GetDatabase().GetBlob(added);
    if (plane) {
        object.SetTransform(world);
        object.SetName(name);
    }
    Colour(object, attributes);
    object.UpdateGeometry();
    CWordArray levels;
    GetEntityLevelsFromList(attributes, levels);
    PutOnLayers(object, levels);
    if (attributes.blanked)
        object.SetVisible(false, true);
    ++m_nMade;
    return IW_SUCCESS;
}

IwStatus BKWCADInterface::PassCircle(long, const IwVector3d& centre, const IwVector3d& xAxis, const IwVector3d& yAxis,
                                     double radius, double sweep, const HwAttributes& attributes)
{
    ++m_nHanded;
    if ((attributes.blanked && m_flags.m_bIgnoreNoShows) || !m_flags.m_bCircles)
        return IW_SUCCESS;
    Collection* collection = m_document.m_pCollections->GetActiveCollection();
    if (!collection)
        return IW_ERR_STOP;
    const double scale = m_bScaleActive ? m_dScale : 1.0;
    auto* circle = new Circle;
    circle->m_radius = radius * scale;
    circle->m_sweep = sweep / DTR;
    circle->SetSourceIndex(m_nSourceIndex);
    Vector x = FromIw(xAxis), y = FromIw(yAxis);
    x.Normalize();
    y.Normalize();
    Transform local;
    local.SetAxes(x, y, x.Cross(y));
    local.SetTranslation(FromIw(centre) * scale);
    Transform world;
    m_document.FromWorkingTransform(local, world);
    circle->SetTransform(world);
    Dress(*circle, attributes, m_strCircleSeed);
    collection->GetBlobs().Add(circle);
    PutOnLayers(*circle, ObjectLevels(attributes));
    circle->UpdateGeometry();
    ++m_nMade;
    IwStatus status = Progress(true);
    if (attributes.blanked)
        circle->SetVisible(false, true);
    return status;
}

IwStatus BKWCADInterface::PassCurve(long, IwBSplineCurve* passed, const HwAttributes& attributes)
{
    ++m_nHanded;
    std::unique_ptr<IwBSplineCurve> curve(passed);
    if (!m_flags.m_bCurves)
        return IW_SUCCESS;
    if (m_bScaleActive)
        curve->Transform(m_scalePlacement, m_scaleVector.x);
    if (!(attributes.blanked && m_flags.m_bIgnoreNoShows)) {
        Collection* collection = m_document.m_pCollections->GetActiveCollection();
        if (!collection)
            return IW_ERR_STOP;
        auto* object = new BSCurve;
        // A copy of the program's own; the passed curve goes with the call.
        object->SetCurve(new IwBSplineCurve(*curve));
        Dress(*object, attributes, m_strCurveSeed);
        collection->GetBlobs().Add(object);
        PutOnLayers(*object, ObjectLevels(attributes));
        Transform working;
        m_document.FromWorkingTransform(Transform(), working);
        object->SetTransform(working);
        object->UpdateGeometry();
        object->SetSourceIndex(m_nSourceIndex);
        if (attributes.blanked)
            object->SetVisible(false, true);
        ++m_nMade;
    }
    return Progress(true);
}

IwStatus BKWCADInterface::PassBrep(long, IwBrep* brep, const HwAttributes& attributes)
{
    ++m_nHanded;
    if ((attributes.blanked && m_flags.m_bIgnoreNoShows) || !m_flags.m_bSurfaces) {
        delete brep;
        return IW_SUCCESS;
    }
    Collection* collection = m_document.m_pCollections->GetActiveCollection();
    if (!collection) {
        delete brep;
        return IW_ERR_STOP;
    }
    if (m_bScaleActive)
        brep->Transform(m_scalePlacement, m_scaleVector.x);
    auto* surface = new TrimmedSurf;
    surface->SetBrep(brep);
    surface->SetSourceIndex(m_nSourceIndex);
    Dress(*surface, attributes, m_strSurfaceSeed);
    collection->GetBlobs().Add(surface);
    PutOnLayers(*surface, ObjectLevels(attributes));
    Transform working;
    m_document.FromWorkingTransform(Transform(), working);
    surface->SetTransform(working);
    surface->UpdateGeometry();
    ++m_nMade;
    IwStatus status = Progress(false);
    if (attributes.blanked)
        surface->SetVisible(false, true);
    return status;
}
