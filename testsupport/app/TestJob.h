#pragma once
// A job held in memory for tests: an object database with collections, point groups, points and
// other objects, and small object kinds that hold references the way job items do.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"

#include <string>
#include <vector>

// Another kind of object, and one derived from it.
class TestPlane : public Blob
{
    DECLARE_SERIAL(TestPlane)
public:
    CString GetTypeName() override { return "Plane"; }
};

class TestSlopedPlane : public TestPlane
{
    DECLARE_SERIAL(TestSlopedPlane)
};

// An object that holds point and object references and keeps them right as job items do, and
// writes down every event it hears.
class ReferenceHolder : public Blob
{
    DECLARE_SERIAL(ReferenceHolder)
public:
    bool OnCollectionRemoved(const CollectionRef& removed) override;
    void OnBlobRemoved(const BlobRef& removed) override;
    void OnBlobMoved(const BlobRef& from, const BlobRef& to) override;
    bool RemapCollectionIndices(MergeHelper& tables) override;
    void OnTargetRemoved(const TargetRemoval& removed) override;
    void OnTargetsSwapped(const TargetRef& first, const TargetIndex& second) override;
    void OnMeasurementRemoved(const MeasurementRef& removed) override;

    BKWObArray<TargetRef> points;
    BKWObArray<BlobRef> objects;
    std::vector<std::string>* events = nullptr;
};

class TestJob
{
public:
    CollectionArray database;

    Collection& AddCollection(const char* name);
    // A group of the given points, named prefix1, prefix2 ... at (i, 0, 0).
    Container& AddGroup(Collection& collection, const char* name, int points = 0, const char* prefix = "P");
    template <class T> T& AddObject(Collection& collection, const char* name)
    {
        auto* object = new T;
        object->SetName(name);
        collection.GetBlobs().Add(object);
        return *object;
    }
    Collection& operator[](int index) { return *database.GetAt(static_cast<unsigned long>(index)); }
};
