/*
 * Gives each derived test a new document that is current while the test runs and is no longer
 * current when it is destroyed. Add names and places an object before putting it into the first
 * collection, and AddGroup builds on it to fill a group with points. First and its callers need
 * SetUp to have run.
 */
#pragma once
// A new job made current, with helpers that place points and objects in its first collection.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "olmarek/Transform.h"

#include <gtest/gtest.h>

class RelationshipJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    Collection& First() { return *doc.GetDatabase().GetAt(0); }
    template <class T> T& Add(const char* name, const Transform& placement = Transform())
    {
        auto* object = new T;
        object->SetName(name);
        object->SetTransform(placement);
        First().GetBlobs().Add(object);
        return *object;
    }
    Container& AddGroup(const char* name, std::initializer_list<Vector> points, double offset = 0.0)
    {
        Container& group = Add<Container>(name);
        int n = 0;
        for (const Vector& p : points) {
            CString pointName;
            // Names count from 1 while PointOf counts from 0, so PointOf(group, 0) is P1.
            pointName.Format("P%d", ++n);
            group.AddTarget(p, pointName, offset);
        }
        return group;
    }
    static TargetRef PointOf(Container& group, int index) { return TargetRef(group.GetRef(), TargetIndex(index)); }
    // A placement with the origin and the z axis.
    static Transform Along(const Vector& origin, const Vector& z)
    {
        Transform t;
        t.Set(origin, z);
        return t;
    }

    CTDoc doc;
};
