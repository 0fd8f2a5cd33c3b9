/*
 * Turns the entities of a text import into objects of the job: points, vectors, planes, cloud
 * points, measurements or frames. ImportNow settles the kind, makes the target or instrument,
 * caches what the entities share and runs the base class's import. ProcessEntity then places an
 * entity and hands it to the Add method of that kind. The flags set by DecideKind steer all these
 * steps, so it has to run first. Log ends the run with the counts and the text of the file.
 */
#include "cad/VXTextImport.h"

#include "cad/TextImportClouds.h"
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/devices/xyz/UncertXyzShot.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "objects/VectorTolerance.h"
#include "objects/WeightSet.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/Transform.h"
#include "surfacing/Cloud.h"
#include "instruments/InstrumentRef.h"

#include <fstream>

IMPLEMENT_DYNAMIC(VXTextImport, TextImport)

namespace {
CTDoc& DocumentOf(const Collection& collection)
{
    return *collection.GetCollectionArray()->GetDocument();
}

// t.Multiply(p) read in place, term by term in the same order, so that an import point by point
// calls nothing.
Vector Place(const Transform& t, const Vector& p)
{
    return {t.Get(0, 0) * p.x + t.Get(0, 1) * p.y + t.Get(0, 2) * p.z + t.Get(0, 3),
            t.Get(1, 0) * p.x + t.Get(1, 1) * p.y + t.Get(1, 2) * p.z + t.Get(1, 3),
            t.Get(2, 0) * p.x + t.Get(2, 1) * p.y + t.Get(2, 2) * p.z + t.Get(2, 3)};
}

double MetresPerJobUnit(const CTDoc& document)
{
    // Unit codes from 4 up share the last entry, which matches the default case of
    // SetUnitsFromJob.
    return CTDoc::m_dMetersPerUnit[document.m_nUnits < 5 ? document.m_nUnits : 4];
}

// The file's lines, each cut at the reader's line limit, until the list holds one line more than
// the log keeps.
void AppendFileLines(const CString& path, CStringArray& lines)
{
    // Opened as binary, so a CR before the LF arrives on every platform and is cut below.
    std::ifstream file(path.GetString(), std::ios::binary);
    std::string line;
    char c;
    bool more = bool(file);
    // Lines already in the list count too: with a limit of 100 and two lines present, at most 99
    // lines of the file are added.
    while (more && lines.GetSize() <= LogWrapper::GetMaxDetailLines()) {
        line.clear();
        // Characters past the limit are still read and dropped, so the next line starts at its
        // true beginning.
        while ((more = bool(file.get(c))) && c != '\n')
            if (line.size() < size_t(TextImport::kMaxLineLength))
                line.push_back(c);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines are kept, but the end of the file right after a line end adds none: "a\n\n"
        // gives "a" and an empty line.
        if (more || !line.empty())
            lines.Add(CString(line));
    }
}
} // namespace

VXTextImport::VXTextImport(Collection* collection) : m_pCollection(collection) {}

void VXTextImport::SetUnitsFromJob()
{
    switch (DocumentOf(*m_pCollection).m_nUnits) {
    case 0: m_nUnits = Metres; break;
    case 1: m_nUnits = Centimetres; break;
    case 2: m_nUnits = Millimetres; break;
    case 3: m_nUnits = Feet; break;
    default: m_nUnits = Inches; break;
    }
}

// Leaves exactly one kind set, with m_bWithWeights as a companion of m_bPoints. The order decides
// when a format has several marks: weights win over uncertainties, those over frames, and a
// direction overrules m_bCloud. Clearing the flags first lets the same object import again with
// another format.
void VXTextImport::DecideKind()
{
    m_bPoints = m_bVectors = m_bPlanes = m_bCloudPoints = m_bMeasurements = m_bFrames = m_bWithWeights = false;
    const TextImportFormat& format = GetCurrentFormat();
    if (format.m_bWeights) {
        m_bPoints = m_bWithWeights = true;
    } else if (format.m_bUncertainties) {
        m_bMeasurements = true;
    } else if (format.m_bFrames) {
        m_bFrames = true;
    } else {
        m_bCloudPoints = m_bCloud;
        if (format.m_bDirection) {
            if (format.m_bPlanes) {
                m_bPlanes = true;
                m_dPlaneSize = DocumentOf(*m_pCollection).InchesToUnitsFactor() * 20;
            } else {
                m_bVectors = true;
            }
            m_bCloudPoints = false;
        }
        m_bPoints = !m_bCloudPoints && !m_bVectors && !m_bPlanes;
    }
}

// Reads the flags of DecideKind. Planes and frames are absent because AddPlane and AddFrame make a
// unique name for each entity.
void VXTextImport::MakeObjectNameUnique()
{
    const CollectionBlobs& blobs = m_pCollection->GetBlobs();
    if (m_bPoints || m_bMeasurements)
        m_strObjectName = blobs.MakeUniqueGroupName(m_strObjectName, TRUE);
    else if (m_bCloudPoints)
        m_strObjectName = blobs.MakeUniqueName(m_strObjectName, RUNTIME_CLASS(Cloud), TRUE);
    else if (m_bVectors)
        m_strObjectName = blobs.MakeUniqueName(m_strObjectName, RUNTIME_CLASS(VectorContainer), TRUE);
}

// Finds an existing object of that name as well, so without m_bUniqueName an import adds to what
// is there. An empty name gives null, which makes ImportNow return 0.
Blob* VXTextImport::FindOrCreateTarget()
{
    if (m_strObjectName.IsEmpty())
        return nullptr;
    CollectionBlobs& blobs = m_pCollection->GetBlobs();
    if (m_bVectors)
        return blobs.GetAt(blobs.FindOrCreateVectorGroup(m_strObjectName));
    if (m_bCloudPoints)
        return blobs.GetAt(blobs.FindOrCreateCloud(m_strObjectName));
    return blobs.GetAt(blobs.FindOrCreateGroup(m_strObjectName, true));
}

int VXTextImport::ImportNow()
{
    DecideKind();
    if (m_bUniqueName)
        MakeObjectNameUnique();
    m_pTarget = nullptr;
    m_pInstrument = nullptr;
    CTDoc& document = DocumentOf(*m_pCollection);
    if (m_bMeasurements) {
        AddInstrumentOptions options;
        options.m_typeCode = 64;
        options.m_modelCode = 39;
        InstrumentRef added;
        if (!document.AddInstrument(options, added, nullptr, nullptr, true))
            return 0;
        m_pInstrument = document.GetDatabase().GetInstrument(added);
        if (!m_pInstrument)
            return 0;
        // The instrument stands at the working frame, so AddMeasurement can pass working
        // coordinates on unconverted.
        m_pInstrument->SetPlacement(document.GetWorkingTransform());
    }
    // When the lines name their groups, the Add methods look up the container for each entity and
    // m_pTarget stays null.
    if ((m_bPoints || m_bVectors || m_bCloudPoints) && !GetCurrentFormat().m_bGroupNames) {
        m_pTarget = FindOrCreateTarget();
        if (!m_pTarget)
            return 0;
    }
    // Has to follow the making of the target, whose typed pointers it derives.
    PrepareEntities(document);
    TextImportClouds clouds(m_pCollection->GetBlobs());
    m_pGroupClouds = &clouds;
    // Each item is made as its line is read, so what a bad line ends stays in the job and a large
    // source is never held whole.
    m_bDeliverWhileReading = true;
    const int result = TextImport::ImportNow();
    m_bDeliverWhileReading = false;
    // clouds is a local object, so the pointer to it must not outlive this call.
    m_pGroupClouds = nullptr;
    Log(result);
    return result;
}

// Takes units, format and working frame once for the whole run; a change to them during the import
// would not reach the cached values. Of the three casts at most one gives a pointer, and the Add
// methods test theirs before use.
void VXTextImport::PrepareEntities(CTDoc& document)
{
    m_pFormat = &GetCurrentFormat();
    m_pDocument = &document;
    m_dMetresPerJobUnit = MetresPerJobUnit(document);
    m_working = document.GetWorkingTransform();
    m_pGroup = dynamic_cast<Container*>(m_pTarget);
    m_pVectorGroup = dynamic_cast<VectorContainer*>(m_pTarget);
    m_pCloud = dynamic_cast<Cloud*>(m_pTarget);
}

void VXTextImport::Log(int result)
{
    CString title;
    title.Format("ASCII Import (%d entities): %s", m_nEntities, m_strSourcePath.GetString());
    if (!result)
        title += BKWLang.Get("  FAILED.");
    CStringArray lines;
    CString counts;
    counts.Format("Lines: %d, Skipped: %d, Format: %s", m_nLines, m_nSkipped,
                  GetCurrentFormat().m_strName.GetString());
    lines.Add(counts);
    lines.Add(BKWLang.Get("--------------- File Contents --------------------"));
    // A clipboard import has no file whose lines could be listed.
    if (!m_bClipboard)
        AppendFileLines(m_strSourcePath, lines);
    DocumentOf(*m_pCollection).AddLogEntryWithLines(title, lines, LogEntry::eFileEvent);
    if (m_pInstrument)
        m_pInstrument->GetLog().AddEntry(title, lines, LogEntry::eFileEvent);
}

int VXTextImport::ProcessEntity(const TextImportEntity& entity)
{
    const TextImportFormat& format = *m_pFormat;
    // Positions arrive in metres: 1.5 becomes 1500 in a millimetre job.
    const Vector working = entity.m_position / m_dMetresPerJobUnit;
    const Vector world = Place(m_working, working);
    // Without names in the file, m_strPointName is a running name: it serves this entity and is
    // stepped on below for the next. Cloud points carry no name, so they leave it alone.
    if (format.m_bPointNames)
        m_strPointName = entity.m_strName;
    if (m_bPoints)
        AddPoint(format, entity, world);
    else if (m_bVectors)
        AddVector(format, entity, world);
    else if (m_bPlanes)
        AddPlane(entity, world);
    else if (m_bCloudPoints)
        AddCloudPoint(format, entity, world);
    else if (m_bMeasurements)
        AddMeasurement(entity, working);
    else if (m_bFrames)
        AddFrame(entity, working);
    if (!format.m_bPointNames && !m_bCloudPoints)
        StringHelper::IncrementName(m_strPointName);
    return 1;
}

void VXTextImport::AddPoint(const TextImportFormat& format, const TextImportEntity& entity, const Vector& world)
{
    CTDoc& document = *m_pDocument;
    CollectionArray& database = document.GetDatabase();
    Collection* collection = m_pCollection;
    Container* group = m_pGroup;
    if (format.m_bCollectionNames)
        collection = database.GetCollection(database.FindOrCreateCollection(entity.m_strCollection));
    if (format.m_bGroupNames) {
        CollectionBlobs& blobs = collection->GetBlobs();
        group = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(entity.m_strGroup, true)));
    }
    if (!group)
        return;
    Target* point = group->GetTargets().GetTarget(group->AddTarget(world, m_strPointName, 0));
    const double metres = m_dMetresPerJobUnit;
    if (entity.m_bTolerance) {
        const Vector& high = entity.m_tolerance;
        VectorTolerance tolerance;
        // The limits lie evenly about zero: a value of 0.5 allows +0.5 and -0.5. A value of 0
        // switches the check of that component off instead of demanding an exact match.
        tolerance.SetAll(high, -high, entity.m_dTolerance, -entity.m_dTolerance, high.x != 0, high.y != 0,
                         high.z != 0, entity.m_dTolerance != 0);
        point->GetTolerance().SetTolerance(document.GetWorkingFrameRef(), tolerance);
    }
    if (format.m_bOffsets)
        point->SetOffsets(entity.m_offset1 / metres, entity.m_offset2 / metres);
    if (format.m_bWeights) {
        auto* weights = new WeightSet;
        weights->m_name = m_strPointName;
        weights->Set(entity.m_weights[0], entity.m_weights[1], entity.m_weights[2]);
        weights->m_weight = entity.m_weights[3];
        // The set goes into the group's list under the point's name, and the weights are tied to
        // the working frame through m_frame.
        group->GetWeights().m_sets.Add(weights);
        group->GetWeights().m_frame = document.GetWorkingFrameRef();
    }
}

void VXTextImport::AddVector(const TextImportFormat& format, const TextImportEntity& entity, const Vector& world)
{
    VectorContainer* group = m_pVectorGroup;
    if (format.m_bGroupNames) {
        CollectionBlobs& blobs = m_pCollection->GetBlobs();
        group = static_cast<VectorContainer*>(blobs.GetAt(blobs.FindOrCreateVectorGroup(entity.m_strGroup)));
    }
    if (!group)
        return;
    Vector direction;
    // A direction is turned but not shifted; adding the origin of the working frame would bend it.
    DocumentOf(*m_pCollection).FromWorkingRot(entity.m_vector, direction);
    // The sense is 0 just for a signed entity with a negative value: -2.5 gives 0, while 0, 2.5
    // and unsigned entities give 1.
    const int sense = entity.m_bSigned ? (entity.m_dSigned >= 0 ? 1 : 0) : 1;
    group->AddVector(new GVector(m_strPointName, world, direction, sense));
}

void VXTextImport::AddPlane(const TextImportEntity& entity, const Vector& world)
{
    CTDoc& document = DocumentOf(*m_pCollection);
    const CString name = m_pCollection->GetBlobs().MakeUniqueName(m_strPointName, RUNTIME_CLASS(Plane), TRUE);
    Vector normal;
    document.FromWorkingRot(entity.m_vector, normal);
    // The direction in the file may have any length; the placement is built from a unit normal.
    normal.Normalize();
    Transform placement;
    placement.Set(world, normal);
    double size = entity.m_dSigned;
    // A negative size stands for the default, the same 20-fold factor that DecideKind uses; zero
    // and positive sizes are passed on as read.
    if (size < 0)
        size = m_dPlaneSize = document.InchesToUnitsFactor() * 20;
    BlobRef added;
    document.AddNamedPlane(added, placement, name, size);
}

void VXTextImport::AddCloudPoint(const TextImportFormat& format, const TextImportEntity& entity, const Vector& world)
{
    Cloud* cloud = format.m_bGroupNames ? m_pGroupClouds->For(entity.m_strGroup) : m_pCloud;
    // A point without a cloud is dropped, and ProcessEntity still returns 1 for it, so the import
    // goes on.
    if (cloud)
        cloud->AddPoint(float(world.x), float(world.y), float(world.z), 1);
}

// Relies on ImportNow having added m_pInstrument, which it does for this kind before any line is
// read.
void VXTextImport::AddMeasurement(const TextImportEntity& entity, const Vector& working)
{
    Measurement* record = m_pInstrument->NewMeasurement();
    record->SetGroupName(GetCurrentFormat().m_bGroupNames ? entity.m_strGroup : m_strObjectName);
    record->SetTargetName(m_strPointName);
    record->SetUser("XYZ Uxyz import");
    record->GetInfoLines().Add(BKWLang.Get("ASCII import"));
    // Other kinds of measurement are still added below, but with no reading or uncertainty set
    // here.
    if (auto* shot = dynamic_cast<UncertXyzShot*>(record)) {
        shot->SetReading(working);
        // The uncertainties travel in m_vector, still in the file's units, unlike the position.
        // For a file in inches and a millimetre job the scale is 0.0254 / 0.001 = 25.4, so 0.01
        // becomes 0.254.
        const double scale = MetresPerUnit(m_nUnits) / MetresPerJobUnit(DocumentOf(*m_pCollection));
        shot->SetUncertainty(entity.m_vector * scale);
    }
    m_pInstrument->AddMeasurement(record, true);
}

// Builds the frame in working coordinates and converts it as a whole, so that rotation and origin
// move together. This is why it takes the working position: a world position would have the
// working frame applied twice.
void VXTextImport::AddFrame(const TextImportEntity& entity, const Vector& working)
{
    CTDoc& document = DocumentOf(*m_pCollection);
    const CString name = m_pCollection->GetBlobs().MakeUniqueName(m_strPointName, RUNTIME_CLASS(Frame), TRUE);
    Transform local;
    local.SetRotation(entity.m_rotation);
    local.SetTranslation(working);
    Transform world;
    document.FromWorkingTransform(local, world);
    BlobRef added;
    document.AddNamedFrame(added, world, name);
}
