#pragma once
// A new job, current while a test runs, with a view: a test places objects in the active collection,
// picks them and runs a selection mode's body on the picks.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Plane.h"
#include "platform/ui/ScriptedUiHost.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

class PickedObjectsJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    template <class T> T& Add(const char* name, const Vector& origin, const Vector& z)
    {
        auto* object = new T;
        object->SetName(name);
        Transform placement;
        placement.Set(origin, z);
        object->SetTransform(placement);
        Objects().Add(object);
        return *object;
    }

    // A square plane of side 2 * half about its origin.
    Plane& AddPlane(const char* name, const Vector& origin, const Vector& z, double half)
    {
        Plane& plane = Add<Plane>(name, origin, z);
        for (const auto& [x, y] : {std::pair{-half, -half}, {half, -half}, {half, half}, {-half, half}})
            plane.AddOutlineCorner(x, y);
        return plane;
    }

    BSCurve& AddSegment(const char* name, const IwVector3d& from, const IwVector3d& to)
    {
        auto* curve = new BSCurve;
        curve->SetName(name);
        curve->SetCurve(IwBSplineCurve::CreateLineSegment(from, to).release());
        Objects().Add(curve);
        return *curve;
    }

    // The objects of the kind in the active collection, in their order.
    template <class T> std::vector<T*> All()
    {
        std::vector<T*> found;
        for (int i = 0; i < int(Objects().GetSize()); ++i)
            if (auto* object = dynamic_cast<T*>(Objects().GetAt(BlobIndex(i))))
                found.push_back(object);
        return found;
    }
    template <class T> T* Last()
    {
        const std::vector<T*> found = All<T>();
        return found.empty() ? nullptr : found.back();
    }

    // Picks the objects in order and runs the operation's body as the mode's completion.
    bool Run(const char* operation, SelectionMode mode, std::initializer_list<const Blob*> picks)
    {
        doc.m_pSelection->Clear();
        int i = 0;
        for (const Blob* pick : picks)
            doc.m_pSelection->SetSelectedRefAt(i++, pick->GetRef());
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
};
