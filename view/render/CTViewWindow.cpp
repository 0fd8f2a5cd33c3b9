// The view as a window: construction, its OpenGL set-up and tear-down, resizing, the first update.
#include "view/CTView.h"
#include "view/picking/AdvancedPointSelection.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/osmesa.h>

#include "app/CTApp.h"
#include "app/LastCommandWrapper.h"
#include "app/remote/RemoteGraphicsViewable.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/PresetView.h"
#include "document/guide/Guide.h"
#include "controls/CVXTree.h"
#include "document/tree/VXTreeBase.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/GLRCLocalStorage.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"
#include "view/navigation/SpaceBallHandler.h"
#include "view/render/CGLFont.h"
#include "view/render/FPSMonitor.h"
#include "view/render/FastRenderModeWrapper.h"
#include "view/render/OffscreenGLSurface.h"
#include "view/render/RenderContext2D.h"

IMPLEMENT_DYNCREATE(CTView, CView)

namespace
{

CTView* currentView = nullptr;

CTView::SurfaceFactory& Factory()
{
    static CTView::SurfaceFactory factory = [](CTView&, CSize size) -> std::unique_ptr<render::GLSurface> {
        return std::make_unique<render::OffscreenGLSurface>(size);
    };
    return factory;
}

// A GL identification string; one that is missing or not printable reads "< bad resp >".
CString GLText(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && StringHelper::isPrintableString(text) ? CString(text) : CString("< bad resp >");
}

} // namespace

CTView* GetCurrentView()
{
    // The main frame's active view; none while there is no main frame or its view is of another kind.
    // Without an application (the job library run on its own) there is no main window to hold the
    // view: the view that lives on its own, if any.
    if (!AfxGetApp())
        return currentView;
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        return dynamic_cast<CTView*>(frame->GetActiveView());
    return nullptr;
}

void SetCurrentView(CTView* view)
{
    currentView = view;
}

RenderContext2D::RenderContext2D()
{
    if (CTView* view = GetCurrentView()) {
        CRect client;
        view->GetClientRect(&client);
        Width = client.Width();
        Height = client.Height();
    }
}

CTView::CTView()
    : m_pRemoteViewable(std::make_unique<RemoteGraphicsViewable>(*this)),
      m_pPointSelection(std::make_unique<AdvancedPointSelection>()),
      m_pLastCommand(std::make_unique<LastCommandWrapper>()), m_pFastRender(std::make_unique<FastRenderModeWrapper>()),
      m_glFont(std::make_unique<CGLFont>()), m_pSpaceBall(std::make_unique<SpaceBallHandler>(*this))
{
    MapCommand(ID_FILE_REMOTE_MONITOR, &CTView::OnRemoteMonitor);
    MapViewMenuCommands();
    MapCaptureCommands();
    MapRecentCommands();
    MapViewDisplayCommands();
    MapEditMenuCommands();
    MapMeasureCommands();
    MapAutoFilterCommands();
    MapInstrumentCommands();
    MapUncertaintyCommands();
    MapRelationshipCommands();
    MapQueryCommands();
    MapPostedCommands();
    MapFileCommands();
    MapImportCommands();
    MapConstructCommands();
    MapShapeEntryCommands();
    MapFeatureCheckCommands();
    MapBackupCommands();
    ResetViewState();
    m_pRemoteViewable->SetName(BKWLang.Get("Graphics View"));
    m_pRemoteViewable->SetRemoteTimerUpdates(0);
    if (!currentView)
        currentView = this;
}

CTView::~CTView()
{
    if (currentView == this)
        currentView = nullptr;
    // The owned helpers go before the GL context, the embedded members after it.
    m_pLastCommand.reset();
    m_pSpaceBall.reset();
    m_pRemoteViewable.reset();
    m_pPointSelection.reset();
    m_pFastRender.reset();
    DestroyView();
}

void CTView::DestroyView()
{
    TearDownOpenGL();
    if (GetSafeHwnd())
        DestroyWindow();
}

CTDoc* CTView::GetDocument() const
{
    return dynamic_cast<CTDoc*>(CView::GetDocument());
}

void CTView::SetSurfaceFactory(SurfaceFactory factory)
{
    Factory() = std::move(factory);
}

void CTView::SetSurface(std::unique_ptr<render::GLSurface> surface)
{
    m_surface = std::move(surface);
    m_sceneKept = false;
}

void CTView::ResetViewState()
{
    m_axisIndicatorSize = 35;
    m_rotationCenterStale = 1;
    m_draggedCalloutObject = -1;
    m_calloutToggled = 0;
    m_displayMode = 2;
    m_zoomToFitPending = 1;
    m_left = 0.0, m_right = 100.0, m_bottom = 0.0, m_top = 100.0;
    m_frontDepth = 1000.0;
    m_backDepth = -1000.0;
    m_rotationAngles[0] = m_rotationAngles[1] = m_rotationAngles[2] = 0.0;
    m_center[0] = m_center[1] = 0.0;
    m_scale = 1.0;
    m_paintSuppressed = 1;
    m_hideObstructedLabels = 0;
    m_pickFlag = 0;
}

CSize CTView::GetClientSize() const
{
    CRect client;
    GetClientRect(&client);
    return client.Size();
}

bool CTView::MakeCurrent() const
{
    return m_surface && m_surface->MakeCurrent();
}

void CTView::SetUpOpenGL()
{
    ResetViewState();
    m_rotationAngles[0] = -70.0;
    m_rotationAngles[1] = -45.0;
    m_rotationAngles[2] = -15.0;
    if (m_glReady)
        return;
    m_glReady = 1;
    CSize size = GetClientSize();
    if (!m_surface)
        m_surface = Factory()(*this, size);
    if (m_surface && !SetupPixelFormat()) {
        m_surface.reset(); // no rendering context: the view stays blank
        return;
    }
    if (!MakeCurrent())
        return; // no context: the view stays blank, everything else keeps working
    m_surface->Resize(size);
    MakeCurrent();
    if (CTApp* app = GetTheApp())
        app->SetGLTexts(GLText(GL_VENDOR), GLText(GL_VERSION), GLText(GL_RENDERER));
    m_viewportWidth = m_surface->GetSize().cx;
    m_viewportHeight = m_surface->GetSize().cy;
    glViewport(0, 0, m_viewportWidth, m_viewportHeight);
    m_right = m_viewportWidth;
    m_top = m_viewportHeight;
    m_quadric = gluNewQuadric();
    m_prompter.InitDCs(BKWLang.GetFontName(), 80);
    // The 3-D texts' symbols come from the GD&T symbol font in the program's folder.
    m_glFont->CreateFontW(platform::AppFolderPath(platform::AppFolder::Program) + "BKW_GDT2.ttf", "BKW_GDT2");
}

CString CTView::GetGLVendor() const
{
    const CTApp* app = GetTheApp();
    return app ? app->GetGLVendor() : CString();
}

CString CTView::GetGLVersion() const
{
    const CTApp* app = GetTheApp();
    return app ? app->GetGLVersion() : CString();
}

CString CTView::GetGLRenderer() const
{
    const CTApp* app = GetTheApp();
    return app ? app->GetGLRenderer() : CString();
}

void CTView::TearDownOpenGL()
{
    m_glReady = 0;
    const bool current = MakeCurrent();
    if (m_quadric && current)
        gluDeleteQuadric(m_quadric);
    m_quadric = nullptr;
    // The lists kept for this context die with it; a new context must not call them.
    if (current)
        GLRCLocalStorage::OnGLContextDestroyed(OSMesaGetCurrentContext());
    m_surface.reset();
    m_sceneKept = false;
    m_glFont = std::make_unique<CGLFont>(); // the symbol font is loaded again with the next context
}

int CTView::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    // A frame makes its view for the document it was given.
    if (!GetDocument())
        if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent()))
            if (auto* document = dynamic_cast<CTDoc*>(frame->GetActiveDocument()))
                document->AddView(this);
    SetUpOpenGL();
    m_pSpaceBall->Init(); // without a 3-D mouse the view simply gets no 3-D mouse events
    return 0;
}

void CTView::OnInitialUpdate()
{
    SetUpOpenGL();
    LogFirstDisplayFormats();
    RestoreCurrentView();
    // Without the window size of a remembered view the whole job comes into view.
    const CTDoc* document = GetDocument();
    m_zoomToFitPending = !(document && document->m_pHomeView->m_bRestoreZoom);
    DiscardSurfaceDisplayLists();
    m_displayMode = 2;
    ShowStatusText("");
    if (CTDoc* shown = GetDocument())
        shown->RefreshMainFrameCaption(true);
    SetCurrentView(this);
    OnUpdate(nullptr, 0, nullptr);
    SetTimer(kSplashTimer, 20);
    if (VXTreeBase* tree = CVXTree::GetActiveTree())
        tree->ClearCurrentItem();
}

void CTView::StoreCurrentView()
{
    if (CTDoc* document = GetDocument()) {
        CapturePresetView(*document->m_pHomeView);
        document->m_pHomeView->m_bRestoreZoom = TRUE;
    }
}

void CTView::RestoreCurrentView()
{
    if (CTDoc* document = GetDocument())
        ApplyPresetView(*document->m_pHomeView, FALSE, FALSE);
}

void CTView::DiscardSurfaceDisplayLists()
{
    CTDoc* document = GetDocument();
    if (!document || !MakeCurrent())
        return;
    CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (auto* surface = dynamic_cast<TrimmedSurf*>(objects.GetAt(i)))
                surface->ReleaseDisplayLists();
    }
}

void CTView::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // The guide bar keeps to the view's corner.
    if (CTDoc* document = GetDocument())
        document->GetGuide().PositionBar();
    if (cy <= 0 || !m_surface)
        return;
    m_surface->Resize({cx, cy});
    m_sceneKept = false;
    if (!MakeCurrent())
        return;
    glViewport(0, 0, cx, cy);
    m_right = cx;
    m_top = cy;
}

void CTView::OnMove(int x, int y)
{
    CWnd::OnMove(x, y);
    if (CTDoc* document = GetSafeHwnd() ? GetDocument() : nullptr)
        document->GetGuide().PositionBar();
}

void CTView::OnDestroy()
{
    TearDownOpenGL();
    CWnd::OnDestroy();
}
