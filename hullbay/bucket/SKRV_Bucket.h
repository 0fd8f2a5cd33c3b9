#pragma once
// The bucket sub-module's model: a bay of buckets (bay sections), each with its layers (elevations
// with their filter values and output files) and the frames, clouds, surfaces and surface frames of
// the job that belong to it, resolved by name; and the reader of a bucket configuration file.
// "<select>" in a name position stands for an object the operator picks later; a name the job does
// not hold becomes "Invalid". Lengths are inches.
#include "document/database/BlobRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>
#include <vector>

class Blob;
class CTDoc;
class GenVec;

class SKRV_Layer : public CObject
{
public:
    SKRV_Layer() = default;
    virtual void CopyFrom(const SKRV_Layer& other);
    SKRV_Layer* Clone() const;
    void SetPoints(const VectorArray& newPoints) { points.RemoveAll(), points.Append(newPoints); }

    Transform frame;
    CString name;
    VectorArray points;
    double zOffset = 0.5;
    double elevation = 0.5;
    CString outputFile;
    double distanceIncrement = 0.25;
    double filterHeight = 0.1;
    double searchCubeSize = 4.0;
};

class SKRV_Bucket : public CObject
{
public:
    // Names are resolved in the document's objects (none: every lookup fails).
    explicit SKRV_Bucket(CTDoc* document = nullptr);
    SKRV_Bucket(const SKRV_Bucket&) = delete;
    SKRV_Bucket& operator=(const SKRV_Bucket&) = delete;

    // Each looks the name up in the job's collections in order, the first object of its class wins.
    bool SetCutFrameByName(const CString& name);
    bool SetOutputFrameByName(const CString& name);
    bool AddCloudByName(const CString& name);
    bool AddSurfaceByName(const CString& name);
    bool AddSurfaceFrameByName(const CString& name);

    void AddLayer(const SKRV_Layer& layer);
    int GetLayerCount() const { return int(layers.size()); }
    // CInvalidArgException outside the list.
    SKRV_Layer& GetLayer(int index) const;
    bool GetLayerOffsets(GenVec& out) const;
    // Every layer's frame: the frame moved along its own z axis by the layer's offset. False without layers.
    bool PlaceLayers(const Transform& frame);
    // A copy of the layers, names of bay, bucket and file, the frames, references and surface frames
    // with their locations; not the names as resolved.
    SKRV_Bucket* Clone() const;
    void TraceFrames() const;

    CString bayName;
    CString name;
    CString fileBaseName;
    std::vector<std::unique_ptr<SKRV_Layer>> layers;
    Transform cutFrame;
    CString cutFrameName;
    Transform outputFrame;
    CString outputFrameName;
    BKWObArray<BlobRef> clouds;
    CStringArray cloudNames;
    BKWObArray<BlobRef> surfaces;
    CStringArray surfaceNames;
    BKWObArray<Transform> surfaceFrames;
    CStringArray surfaceFrameNames;
    CStringArray surfaceFrameLocations;

private:
    Blob* Find(const CString& name, const CRuntimeClass* kind) const;

    CTDoc* m_pDocument;
};

class SKRV_Bay : public CObject
{
public:
    SKRV_Bay() = default;
    SKRV_Bay(const SKRV_Bay&) = delete;
    SKRV_Bay& operator=(const SKRV_Bay&) = delete;

    // Appends a copy; the index of the copy.
    int AddBucket(const SKRV_Bucket& bucket);
    int GetBucketCount() const { return int(m_buckets.size()); }
    // Outside the list: an empty bucket that is not one of the bay's (emptied again by every such call).
    SKRV_Bucket& GetBucket(int index);
    void DeleteAllBuckets() { m_buckets.clear(); }
    void TraceBuckets() const;

    CString name;

private:
    std::vector<std::unique_ptr<SKRV_Bucket>> m_buckets;
    std::unique_ptr<SKRV_Bucket> m_outside;
};

class SKRV_BucketFileImporter : public CObject
{
public:
    // Reads the file into the (new) bucket. False when the file cannot be opened, ends before its
    // output frame line is followed by another, a surface row lacks its frame or location (a message
    // says which), or a stop was asked for; the bucket keeps what was read.
    bool ReadBucketConfiguration(const CString& path, SKRV_Bucket& bucket);
};
