// Vector groups and vectors found, created, named and removed through the job's object database and
// the document's find-by-name services, and kept through a saved job.
#include "document/CTDoc.h"

#include "document/database/BlobRef.h"
#include "document/display/WorkingColorWrapper.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "plans/values/MPNames.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/app/TestJob.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace
{

// All three indexes count from zero. The group index counts every object of the collection, not
// just vector groups, so Alpha's second "Dev" vector group is 3.
VectorRef Vec(int collection, int group, int vector)
{
    return VectorRef(CollectionIndex(collection), BlobIndex(group), VectorIndex(ArrayIndex(vector)));
}

// "Alpha": point group "Dev", vector group "Dev" (V1, V2, V1 again), plane "Flat", a second vector
// group "Dev" (W1). "Beta", the active collection: vector group "Scan" (S1, S2).
class VectorLookup : public testing::Test
{
protected:
    void SetUp() override
    {
        // The order of these calls fixes the indexes the tests write out: in Alpha, point group 0,
        // vector group 1, plane 2 and vector group 3. Inserting an object earlier would shift
        // every Vec after it.
        Collection& alpha = AddCollection("Alpha");
        AddObject<Container>(alpha, "Dev");
        AddGroup(alpha, "Dev", {"V1", "V2", "V1"});
        AddObject<TestPlane>(alpha, "Flat");
        AddGroup(alpha, "Dev", {"W1"});
        Collection& beta = AddCollection("Beta");
        AddGroup(beta, "Scan", {"S1", "S2"});
        // Index 1 is Beta, so this has to follow the second AddCollection. Blank collection names
        // in the lookups depend on it.
        database().SetActiveCollection(CollectionRef(CollectionIndex(1)));
    }

    CollectionArray& database() { return doc.GetDatabase(); }
    Collection& AddCollection(const char* name)
    {
        auto* collection = new Collection;
        collection->SetName(name);
        database().AddCollection(collection);
        return *collection;
    }
    template <class T> T& AddObject(Collection& collection, const char* name)
    {
        auto* object = new T;
        object->SetName(name);
        collection.GetBlobs().Add(object);
        return *object;
    }
    // Vector i (from 1) starts at (i, 0, 0) and has length i along Z.
    VectorContainer& AddGroup(Collection& collection, const char* name, std::initializer_list<const char*> vectors)
    {
        auto& group = AddObject<VectorContainer>(collection, name);
        double i = 0;
        for (const char* vector : vectors) {
            ++i;
            group.AddNamedVector(vector, Vector(i, 0, 0), Vector(0, 0, i));
        }
        return group;
    }

    CTDoc doc;
};

TEST_F(VectorLookup, FindsVectorsByTheirThreeNames)
{
    const struct {
        const char* collection;
        const char* group;
        const char* vector;
        bool found;
        VectorRef expected;
    } cases[] = {
        {"Alpha", "Dev", "V2", true, Vec(0, 1, 1)}, // the vector group, not the point group of the name
        {"Alpha", "dev", "v1", true, Vec(0, 1, 0)}, // the first vector of a name
        {"", "Scan", "S2", true, Vec(1, 0, 1)},     // blank: the active collection
        {"Alpha", "Dev", "W1", false, {}},          // only the first group of a name is searched
        {"Alpha", "Flat", "V1", false, {}},         // a plane is no vector group
        {"Gamma", "Scan", "S1", false, {}},         // no such collection
        {"", "Dev", "V1", false, {}},               // not in the active collection
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.collection) + "::" + c.group + "::" + c.vector);
        // These indexes lie outside the job, so no successful search can produce them, and a miss
        // that still writes its output is caught.
        const VectorRef untouched = Vec(9, 9, 9);
        VectorRef found = untouched;
        ASSERT_EQ(doc.FindVector(c.collection, c.group, c.vector, &found), c.found);
        EXPECT_TRUE(found == (c.found ? c.expected : untouched));
        // The form without an output argument must give the same answer as the one that fills it.
        EXPECT_EQ(doc.FindVector(c.collection, c.group, c.vector), c.found);

        MPVectorName name;
        name.m_collection = c.collection;
        name.m_group = c.group;
        name.m_vector = c.vector;
        VectorRef byPlanName = untouched;
        EXPECT_EQ(doc.FindVectorByMPName(name, &byPlanName), c.found);
        // After a miss both references still hold the untouched value, so this comparison covers
        // found and missing names alike.
        EXPECT_TRUE(byPlanName == found);
    }
}

TEST_F(VectorLookup, ReferencesResolveToGroupsVectorsAndNames)
{
    CollectionArray& db = database();
    EXPECT_EQ(db.GetVectorGroup(Vec(1, 0, 1))->GetName(), CString("Scan"));
    EXPECT_EQ(db.GetVector(Vec(0, 1, 1))->m_name, CString("V2"));
    // The full name does not lead back to this vector. FindVector given "Alpha", "Dev" and "W1"
    // stops at the first vector group "Dev" and fails, so only the reference tells the two groups
    // apart.
    EXPECT_EQ(db.GetVectorFullName(Vec(0, 3, 0)), CString("Alpha::Dev::W1"));
    CString collection, group, name;
    // One call fills the three names and returns the vector itself. The pointer comparison shows
    // that the names and the vector come from the same reference.
    EXPECT_EQ(db.GetVectorNames(Vec(1, 0, 0), collection, group, name), db.GetVector(Vec(1, 0, 0)));
    EXPECT_EQ(collection + "|" + group + "|" + name, CString("Beta|Scan|S1"));

    // A reference to a vector group resolves through GetItem to the group.
    const VectorRef reference = Vec(0, 1, 2);
    EXPECT_EQ(db.GetItem(&reference), db.GetBlob(reference));

    // In order: a point group, a plane, a vector index one past the last of three, an object index
    // past the end and a collection that does not exist. All of them must throw rather than return
    // a pointer.
    for (const VectorRef& bad : {Vec(0, 0, 0), Vec(0, 2, 0), Vec(0, 1, 3), Vec(0, 9, 0), Vec(5, 0, 0)})
        EXPECT_THROW(db.GetVector(bad), CInvalidArgException);
}

TEST_F(VectorLookup, WildcardsAndAllReferencesWalkEveryVector)
{
    BKWObArray<VectorRef> found;
    // "D*" fits both vector groups named "Dev", and "?1" fits two-character names ending in 1.
    // That gives V1, the second V1 and W1 but not V2. The point group "Dev" fits the pattern too
    // but adds nothing. Unlike FindVector, the search goes on past the first group.
    EXPECT_TRUE(database().FindVectorsByWildcard("*", "D*", "?1", found));
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(found.GetSize(), 3u);
    EXPECT_TRUE(found[0] == Vec(0, 1, 0));
    EXPECT_TRUE(found[1] == Vec(0, 1, 2));
    EXPECT_TRUE(found[2] == Vec(0, 3, 0));
    BKWObArray<VectorRef> none;
    EXPECT_FALSE(database().FindVectorsByWildcard("Beta", "Dev", "*", none));

    BKWObArray<VectorRef> all;
    database().GetAt(0)->GetAllVectorRefs(all);
    // Three vectors from the first "Dev" and one from the second; the point group and the plane
    // contribute none.
    EXPECT_EQ(all.GetSize(), 4u);
    EXPECT_TRUE(all[3] == Vec(0, 3, 0));

    // The whole job, in job order, into a list emptied first.
    BKWObArray<VectorRef> job;
    // This entry is a valid reference that the walk also finds. Had the list not been emptied, the
    // size would be 7 instead of 6 and the order would be off by one.
    job.Add(new VectorRef(Vec(1, 0, 1)));
    database().GetAllVectorRefs(job);
    ASSERT_EQ(job.GetSize(), 6u);
    const VectorRef expected[] = {Vec(0, 1, 0), Vec(0, 1, 1), Vec(0, 1, 2), Vec(0, 3, 0), Vec(1, 0, 0), Vec(1, 0, 1)};
    for (unsigned long i = 0; i < job.GetSize(); ++i)
        EXPECT_TRUE(job[i] == expected[i]) << i;
}

TEST_F(VectorLookup, RemovingAVectorShiftsTheLaterOnes)
{
    // Removing the first V1 moves V2 to index 0 and the other V1 to index 1, so references made
    // earlier to later vectors of the group now mean a different vector or none.
    database().RemoveVector(Vec(0, 1, 0));
    VectorContainer& group = *database().GetVectorGroup(Vec(0, 1, 0));
    ASSERT_EQ(group.GetVectors().GetCount(), 2);
    EXPECT_EQ(database().GetVector(Vec(0, 1, 0))->m_name, CString("V2"));
    // The vectors of length 2 and 3 remain, and (2 + 3) / 2 is 2.5. A value of 2 would mean the
    // average still counted the removed one.
    EXPECT_DOUBLE_EQ(group.GetValueAverage(), 2.5);
    // Index 2 was valid before the removal and is now one past the end. The failed call must leave
    // both remaining vectors in place.
    EXPECT_THROW(database().RemoveVector(Vec(0, 1, 2)), CInvalidArgException);
    EXPECT_EQ(group.GetVectors().GetCount(), 2);
}

TEST_F(VectorLookup, CreatedGroupsTakeTheJobsDefaultsAndUniqueNames)
{
    // The defaults are changed before any group is created, so finding 5.0 and 0.03 in a new group
    // shows that they came from this document and not from built-in values.
    doc.m_pVectorGroupDisplayOpt->m_dMagnification = 5.0;
    doc.m_pColorObOpt->m_dHighTolerance = 0.03;
    Collection& alpha = *database().GetAt(0);
    const int before = int(alpha.GetBlobs().GetSize());

    // Only vector groups count as collisions: "Flat" (a plane) stays, "Dev" gets a "*".
    CString flat = "Flat";
    // The name is passed as a variable because the call writes back the name it really used. The
    // downcast gives null if the new object is not a vector group.
    auto* made = DYNAMIC_DOWNCAST(VectorContainer, alpha.GetBlobs().CreateVectorGroup(flat));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(flat, CString("Flat"));
    EXPECT_TRUE(made->IsVisible());
    EXPECT_DOUBLE_EQ(made->m_dMagnification, 5.0);
    EXPECT_DOUBLE_EQ(made->GetColorScale().GetOptions().m_dHighTolerance, 0.03);
    CString dev = "Dev";
    // Both existing vector groups are called "Dev", and "Dev*" is still free, so one star is
    // enough.
    alpha.GetBlobs().CreateVectorGroup(dev);
    EXPECT_EQ(dev, CString("Dev*"));

    // The lookup ignores case and takes the first vector group of the name, at index 1, passing
    // over the point group "Dev" at index 0.
    const BlobIndex existing = alpha.GetBlobs().FindOrCreateVectorGroup("dev");
    EXPECT_EQ(existing.GetIndex(), 1);
    const BlobIndex created = alpha.GetBlobs().FindOrCreateVectorGroup("Results");
    // The second request finds the group made by the first, so nothing more is added.
    EXPECT_EQ(alpha.GetBlobs().FindOrCreateVectorGroup("Results"), created);
    // The three new objects are "Flat", "Dev*" and "Results"; the lookups that found a group added
    // none.
    EXPECT_EQ(int(alpha.GetBlobs().GetSize()), before + 3);
    EXPECT_DOUBLE_EQ(static_cast<VectorContainer*>(alpha.GetBlobs().GetAt(created))->m_dMagnification, 5.0);
}

TEST(VectorGroupJob, SavedJobKeepsItsVectorGroups)
{
    // Declared first, so it outlives both documents.
    platform::ScriptedUiHost host;
    // The process id in the folder name keeps test processes running at the same time from sharing
    // a file.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vector-job-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const CString path = (folder / "job.dov").string().c_str();
    {
        // The inner block destroys the saved document before the file is opened again, so what is
        // checked below has to come from the file.
        CTDoc saved;
        ASSERT_TRUE(saved.OnNewDocument());
        CString name = "Deviations";
        auto* group = static_cast<VectorContainer*>(
            saved.GetDatabase().GetActiveCollection()->GetBlobs().CreateVectorGroup(name));
        group->AddVectorBetweenPoints("P1", Vector(1, 2, 3), Vector(1, 2, 4.5), 0);
        group->m_nRenderStyle = VectorContainerDisplayOpt::tubes;
        ASSERT_TRUE(saved.OnSaveDocument(path));
    }
    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    VectorRef found;
    // The blank collection name means the active collection, so this also needs the reopened job
    // to have an active collection that holds the group.
    ASSERT_TRUE(reopened.FindVector("", "Deviations", "P1", &found));
    const VectorContainer& group = *reopened.GetDatabase().GetVectorGroup(found);
    EXPECT_EQ(group.m_nRenderStyle, VectorContainerDisplayOpt::tubes);
    // The points differ only in Z, by 4.5 - 3 = 1.5. The average is -1.5, so a vector's value
    // carries a sign and is not just its length.
    EXPECT_DOUBLE_EQ(group.GetValueAverage(), -1.5);
    // The colour scale points back to its group. After loading, that pointer must name the
    // reopened group itself.
    EXPECT_EQ(group.GetColorScale().GetOwner(), &group);
    std::filesystem::remove_all(folder);
}

} // namespace
