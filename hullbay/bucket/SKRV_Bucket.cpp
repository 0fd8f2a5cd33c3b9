#include "hullbay/bucket/SKRV_Bucket.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "hullbay/model/HullBayText.h"
#include "objects/Blob.h"
#include "objects/Frame.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/GenVec.h"
#include "olmarek/StopNow.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/Cloud.h"

namespace
{

constexpr char kSelect[] = "<select>";
constexpr char kInvalid[] = "Invalid";

bool IsKeyword(const CString& item, const char* word)
{
    return StringHelper::NameCompare(item, word) != FALSE;
}

bool IsSelect(const CString& item)
{
    return item == CString(kSelect);
}

bool EndsLayerRows(const CString& first)
{
    return IsKeyword(first, "Cut Frame") || IsKeyword(first, "Frame");
}

bool StartsSurfaceRows(const CString& first)
{
    return IsKeyword(first, "Surfaces") || IsKeyword(first, "Planes");
}

bool ReadBucketFile(const CString& path, SKRV_Bucket& bucket)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return false;
    BKWProgress progress(BKWLang.Get("Reading Bay Data..."));
    progress.SetMsg(BKWLang.Get(""));
    bucket.fileBaseName = StringHelper::ExtractBasenameFromPath(path);

    CString line;
    if (!file.ReadString(line))
        return false;
    bucket.bayName = hullbay::CsvItem(line, 2);
    if (!file.ReadString(line))
        return false;
    bucket.name = hullbay::CsvItem(line, 2);
    if (!file.ReadString(line))
        return false;

    while (file.ReadString(line)) {
        if (EndsLayerRows(hullbay::CsvItem(line, 1)))
            break;
        ProcessWaitingMessages();
        if (StopNow)
            return false;
        SKRV_Layer layer;
        layer.name = hullbay::CsvItem(line, 1);
        layer.zOffset = hullbay::LeadingNumber(hullbay::CsvItem(line, 2));
        layer.elevation = hullbay::LeadingNumber(hullbay::CsvItem(line, 3));
        layer.distanceIncrement = hullbay::LeadingNumber(hullbay::CsvItem(line, 5));
        layer.filterHeight = hullbay::LeadingNumber(hullbay::CsvItem(line, 6));
        layer.searchCubeSize = hullbay::LeadingNumber(hullbay::CsvItem(line, 7));
        layer.outputFile = hullbay::CsvItem(line, 9);
        bucket.AddLayer(layer);
    }
    // A file without a frame line has ended here: its cut frame is looked up by an empty name, and the
    // missing output frame line fails the read.
    const CString cutFrame = hullbay::CsvItem(line, 2);
    if (IsSelect(cutFrame))
        bucket.cutFrameName = kSelect;
    else
        bucket.SetCutFrameByName(cutFrame);

    if (!file.ReadString(line))
        return false;
    const CString outputFrame = hullbay::CsvItem(line, 2);
    if (IsSelect(outputFrame))
        bucket.outputFrameName = kSelect;
    else
        bucket.SetOutputFrameByName(outputFrame);

    if (!file.ReadString(line))
        return false;
    bool more = true;
    if (IsKeyword(hullbay::CsvItem(line, 1), "Clouds")) {
        while ((more = file.ReadString(line))) {
            ProcessWaitingMessages();
            if (StopNow)
                return false;
            const CString first = hullbay::CsvItem(line, 1);
            if (StartsSurfaceRows(first))
                break;
            if (IsSelect(first))
                bucket.cloudNames.Add(kSelect);
            else
                bucket.AddCloudByName(first);
        }
    }
    if (more && StartsSurfaceRows(hullbay::CsvItem(line, 1))) {
        while (file.ReadString(line)) {
            ProcessWaitingMessages();
            if (StopNow)
                return false;
            const CString surface = hullbay::CsvItem(line, 1);
            if (IsSelect(surface))
                bucket.surfaceNames.Add(kSelect);
            else
                bucket.AddSurfaceByName(surface);
            CString item;
            if (!StringHelper::GetCSVItem(line, 2, item)) {
                AfxMessageBox(BKWLang.Get("Missing Surface Frame Identifier.\n\nBad Config file."), MB_ICONERROR);
                return false;
            }
            if (IsSelect(item))
                bucket.surfaceFrameNames.Add(kSelect);
            else
                bucket.AddSurfaceFrameByName(item);
            if (!StringHelper::GetCSVItem(line, 3, item)) {
                AfxMessageBox(BKWLang.Get("Missing Surface Frame Location.\n\nBad Config file."), MB_ICONERROR);
                return false;
            }
            bucket.surfaceFrameLocations.Add(item);
        }
    }
    bucket.TraceFrames();
    progress.Kill();
    return true;
}

} // namespace

void SKRV_Layer::CopyFrom(const SKRV_Layer& other)
{
    frame = other.frame;
    name = other.name;
    points.Copy(other.points);
    zOffset = other.zOffset;
    elevation = other.elevation;
    outputFile = other.outputFile;
    distanceIncrement = other.distanceIncrement;
    filterHeight = other.filterHeight;
    searchCubeSize = other.searchCubeSize;
}

SKRV_Layer* SKRV_Layer::Clone() const
{
    auto* copy = new SKRV_Layer;
    copy->CopyFrom(*this);
    return copy;
}

SKRV_Bucket::SKRV_Bucket(CTDoc* document) : m_pDocument(document ? document : GetCurrentDoc()) {}

Blob* SKRV_Bucket::Find(const CString& objectName, const CRuntimeClass* kind) const
{
    if (!m_pDocument)
        return nullptr;
    const CollectionArray& database = m_pDocument->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        BlobIndex found;
        if (blobs.FindByName(objectName, found, kind))
            return blobs.GetAt(found);
    }
    return nullptr;
}

bool SKRV_Bucket::SetCutFrameByName(const CString& frameName)
{
    Blob* frame = Find(frameName, RUNTIME_CLASS(Frame));
    if (!frame) {
        cutFrameName = kInvalid;
        return false;
    }
    cutFrame = frame->GetTransform();
    cutFrameName = frame->GetName();
    PlaceLayers(cutFrame);
    return true;
}

bool SKRV_Bucket::SetOutputFrameByName(const CString& frameName)
{
    Blob* frame = Find(frameName, RUNTIME_CLASS(Frame));
    if (!frame) {
        outputFrameName = kInvalid;
        return false;
    }
    outputFrame = frame->GetTransform();
    outputFrameName = frame->GetName();
    return true;
}

bool SKRV_Bucket::AddCloudByName(const CString& cloudName)
{
    Blob* cloud = Find(cloudName, RUNTIME_CLASS(Cloud));
    if (!cloud) {
        cloudNames.Add(kInvalid);
        return false;
    }
    clouds.Add(cloud->GetRef());
    cloudNames.Add(cloud->GetName());
    return true;
}

bool SKRV_Bucket::AddSurfaceByName(const CString& surfaceName)
{
    Blob* surface = Find(surfaceName, RUNTIME_CLASS(TrimmedSurf));
    if (!surface) {
        surfaceNames.Add(kInvalid);
        return false;
    }
    surfaces.Add(surface->GetRef());
    surfaceNames.Add(surface->GetName());
    return true;
}

bool SKRV_Bucket::AddSurfaceFrameByName(const CString& frameName)
{
    Blob* frame = Find(frameName, RUNTIME_CLASS(Frame));
    if (!frame) {
        surfaceFrameNames.Add(kInvalid);
        return false;
    }
    surfaceFrames.Add(frame->GetTransform());
    surfaceFrameNames.Add(frameName);
    return true;
}

void SKRV_Bucket::AddLayer(const SKRV_Layer& layer)
{
    layers.emplace_back(layer.Clone());
}

SKRV_Layer& SKRV_Bucket::GetLayer(int index) const
{
    if (index < 0 || index >= GetLayerCount())
        throw CInvalidArgException("bucket layer index out of range");
    return *layers[std::size_t(index)];
}

bool SKRV_Bucket::GetLayerOffsets(GenVec& out) const
{
    if (layers.empty())
        return false;
    out.Create(GetLayerCount());
    for (int i = 0; i < GetLayerCount(); ++i)
        out[i] = layers[std::size_t(i)]->zOffset;
    return true;
}

bool SKRV_Bucket::PlaceLayers(const Transform& frame)
{
    if (layers.empty())
        return false;
    for (auto& layer : layers) {
        layer->frame = frame;
        layer->frame.SetTranslation(frame.GetTranslation() + frame.MultiplyRot(Vector(0, 0, layer->zOffset)));
    }
    return true;
}

SKRV_Bucket* SKRV_Bucket::Clone() const
{
    auto* copy = new SKRV_Bucket(m_pDocument);
    for (const auto& layer : layers)
        copy->AddLayer(*layer);
    copy->bayName = bayName;
    copy->name = name;
    copy->fileBaseName = fileBaseName;
    copy->cutFrame = cutFrame;
    copy->outputFrame = outputFrame;
    copy->clouds.Copy(clouds);
    copy->surfaces.Copy(surfaces);
    copy->surfaceFrames.Copy(surfaceFrames);
    copy->surfaceFrameLocations.Copy(surfaceFrameLocations);
    return copy;
}

void SKRV_Bucket::TraceFrames() const
{
    for (unsigned long i = 0; i < surfaceFrames.GetSize(); ++i)
        surfaceFrames.GetAt(i)->Debug("Tarnhold surface frame");
    for (const auto& layer : layers)
        layer->frame.Debug("Tarnhold layer frame");
}

int SKRV_Bay::AddBucket(const SKRV_Bucket& bucket)
{
    m_buckets.emplace_back(bucket.Clone());
    return GetBucketCount() - 1;
}

SKRV_Bucket& SKRV_Bay::GetBucket(int index)
{
    if (index >= 0 && index < GetBucketCount())
        return *m_buckets[std::size_t(index)];
    m_outside = std::make_unique<SKRV_Bucket>();
    return *m_outside;
}

void SKRV_Bay::TraceBuckets() const
{
    for (const auto& bucket : m_buckets)
        bucket->TraceFrames();
}

bool SKRV_BucketFileImporter::ReadBucketConfiguration(const CString& path, SKRV_Bucket& bucket)
{
    try {
        return ReadBucketFile(path, bucket);
    } catch (const CFileException&) {
        return false;
    }
}
