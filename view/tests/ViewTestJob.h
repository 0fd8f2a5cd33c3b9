#pragma once
// A job shown in an offscreen 3-D view for tests: a document with one collection, a view window of
// 200 by 150 pixels drawing into memory, and helpers that add points and objects and find where
// the view puts them.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/GLBackground.h"
#include "document/display/PresetView.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"
#include "view/selection/SelectionPrompts.h"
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
        document.AddView(&view);
        view.Create(nullptr, "3-D view", WS_POPUP, CRect(0, 0, 200, 150), nullptr, 0);
        HoldViewInMainFrame();
    }
    ~ViewTestJob()
    {
        if (mainFrame.GetSafeHwnd()) {
            if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == &mainFrame)
                app->m_pMainWnd = nullptr;
            mainFrame.SetActiveView(nullptr);
            mainFrame.DestroyWindow();
        }
        view.DestroyWindow();
    }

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

    // An instrument placed at a world point, in the given collection or the test's own.
    Instrument& AddInstrument(const Vector& at, Collection* into = nullptr)
    {
        auto* instrument = new Instrument;
        Transform placement;
        placement.SetTranslation(at);
        instrument->SetPlacement(placement);
        (into ? into : collection)->GetInstruments().Add(instrument);
        return *instrument;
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

    // The view looking down the Z axis, drawn once in the shading mode.
    void RenderFromAbove(BYTE mode)
    {
        view.OnInitialUpdate();
        PresetView top;
        top.m_rotation = Vector(0, 0, 0);
        view.ApplyPresetView(top, TRUE, TRUE);
        view.SetDisplayMode(mode);
        view.Render();
    }

    void HoldViewInMainFrame()
    {
        CWinApp* app = AfxGetApp();
        if (!app || app->m_pMainWnd ||
            !mainFrame.CreateEx(0, nullptr, "main", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0))
            return;
        mainFrame.SetActiveView(&view);
        app->m_pMainWnd = &mainFrame;
    }

    CPoint Screen(const Vector& world) const
    {
        int window[2];
        view.WorldToScreen(world, window);
        return {window[0], window[1]};
    }

    SelectionWrapper& Selection() { return *document.m_pSelection; }

    // Pixels around the window point that are clearly redder than they are green or blue.
    int ReddishPixels(CPoint at, int radius) const
    {
        int count = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const COLORREF pixel = surface->GetPixel(at.x + dx, at.y + dy);
                if (int(GetRValue(pixel)) - std::max(int(GetGValue(pixel)), int(GetBValue(pixel))) > 40)
                    ++count;
            }
        return count;
    }

    CTDoc document;
    CTView view;
    // With an application that has no main window yet, the main frame holding the view, where the
    // program finds it.
    CFrameWnd mainFrame;
    render::OffscreenGLSurface* surface = nullptr;
    Collection* collection = nullptr;
};

// Whether a pixel of the colour lies within the radius of the window point.
// Whether the pixel is text of the colour over the black background: the colour scaled by how much of
// the pixel the text covers, at least half of it (texts are smoothed at their edges).
inline bool IsInkOf(COLORREF pixel, COLORREF color)
{
    const int strongest = std::max({GetRValue(color), GetGValue(color), GetBValue(color)});
    const int channels[3][2] = {{GetRValue(pixel), GetRValue(color)},
                                {GetGValue(pixel), GetGValue(color)},
                                {GetBValue(pixel), GetBValue(color)}};
    int cover = 0;
    for (const auto& channel : channels)
        if (channel[1] == strongest)
            cover = channel[0];
    if (strongest == 0 || 2 * cover < strongest)
        return false;
    for (const auto& channel : channels)
        if (std::abs(channel[0] * strongest - channel[1] * cover) > 8 * strongest)
            return false;
    return true;
}

// Whether text of the colour lies within the radius of the point.
inline bool InkNear(const render::OffscreenGLSurface& surface, CPoint at, COLORREF color, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (IsInkOf(surface.GetPixel(at.x + dx, at.y + dy), color))
                return true;
    return false;
}

inline bool ColorNear(const render::OffscreenGLSurface& surface, CPoint at, COLORREF color, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (surface.GetPixel(at.x + dx, at.y + dy) == color)
                return true;
    return false;
}
