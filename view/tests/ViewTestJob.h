#pragma once
// A job shown in an offscreen 3-D view for tests: a document with one collection, a view window of
// 200 by 150 pixels drawing into memory, and helpers that add points and objects and find where
// the view puts them.
#include <initializer_list>
#include <memory>

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "view/CTView.h"
#include "view/GLBackground.h"
#include "view/render/OffscreenGLSurface.h"
#include "view/selection/SelectionPrompts.h"
#include "view/selection/SelectionWrapper.h"
#include "view/tests/PromptTables.h"

class ViewTestJob
{
public:
    static constexpr COLORREF kBackground = RGB(0, 0, 0);
    static constexpr COLORREF kContrast = RGB(255, 255, 255);

    ViewTestJob()
    {
        EnsureSelectionPrompts();
        collection = new Collection;
        collection->SetName("A");
        document.GetDatabase().AddCollection(collection);
        GLBackground& background = document.GetBackground();
        background.m_bSolid = TRUE;
        background.m_solidColor = kBackground;
        background.m_highlightColor = kContrast;
        auto offscreen = std::make_unique<render::OffscreenGLSurface>(CSize(200, 150));
        surface = offscreen.get();
        view.SetSurface(std::move(offscreen));
        view.SetDocument(&document);
        view.Create(nullptr, "3-D view", WS_POPUP, CRect(0, 0, 200, 150), nullptr, 0);
    }
    ~ViewTestJob() { view.DestroyWindow(); }

    // A point group of nominal points at the positions, named P1, P2 ...
    Container& AddGroup(const char* name, std::initializer_list<Vector> positions, COLORREF color = RGB(255, 0, 0))
    {
        auto* group = new Container;
        group->SetName(name);
        group->GetColor() = ObjectColor(GetRValue(color), GetGValue(color), GetBValue(color));
        collection->GetBlobs().Add(group);
        int n = 0;
        for (const Vector& position : positions) {
            CString point;
            point.Format("P%d", ++n);
            group->AddTarget(position, point, 0.0);
        }
        return *group;
    }

    // An object whose display model is one edge between two world points.
    Blob& AddSegment(const char* name, const Vector& from, const Vector& to)
    {
        auto* object = new Blob;
        object->SetName(name);
        object->AddEdge(object->AddVertex(from), object->AddVertex(to));
        collection->GetBlobs().Add(object);
        return *object;
    }

    CPoint Screen(const Vector& world) const
    {
        int window[2];
        view.WorldToScreen(world, window);
        return {window[0], window[1]};
    }

    SelectionWrapper& Selection() { return *document.m_pSelection; }

    CTDoc document;
    CTView view;
    render::OffscreenGLSurface* surface = nullptr;
    Collection* collection = nullptr;
};
