// The frame loop: redraw entry points, the orthographic projection, the scene in job order, the
// material and cylinder services, and the mapping between world points and window pixels.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "app/ImageCaptureWrapper.h"
#include "app/remote/RemoteGraphicsViewable.h"
#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/selection/SelectionWrapper.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/display/GLBackground.h"
#include "document/display/Light.h"
#include "document/guide/Guide.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "instruments/Instrument.h"
#include "instruments/devices/DTheoMonitor.h"
#include "instruments/devices/robot/VXRobotWrapper.h"
#include "objects/Blob.h"
#include "objects/ColorObVX.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/OpenGL.h"
#include "relationships/RelationshipWrapper.h"
#include "view/CTView.h"
#include "view/render/FPSMonitor.h"
#include "view/render/FastRenderModeWrapper.h"
#include "view/render/GLSurface.h"
#include "view/render/Painter2D.h"
#include "view/render/RenderContext2D.h"

void CTView::OnDraw(CDC*)
{
    if (!m_paintSuppressed)
        Render();
}

void CTView::OnUpdate(CView*, LPARAM hint, CObject* hintObject)
{
    if (hint == ViewHint::BeginSelection) {
        if (auto* start = dynamic_cast<ViewHint::SelectionStart*>(hintObject))
            if (!BeginLocateWithInstrument(*start))
                BeginSelection(start->m_mode, start->m_preselected, start->m_remember);
        return;
    }
    if (hint == ViewHint::BeginLocate) {
        if (auto* start = dynamic_cast<ViewHint::LocateStart*>(hintObject))
            BeginLocateWithInstrument(start->m_mode, start->m_instrument);
        return;
    }
    if (hint == ViewHint::ZoomToFitPending) {
        SetZoomToFitPending(1);
        return;
    }
    if (hint == ViewHint::RestoreJobView) {
        RestoreJobView();
        return;
    }
    if (hint == ViewHint::EndSelectionMode) {
        SelectionWrapper* selection = Selection();
        if (this == GetCurrentView() && selection && selection->IsActive())
            selection->ResetMode();
        return;
    }
    if (hint == ViewHint::OpenUserOptions) {
        if (auto* place = dynamic_cast<ViewHint::Place*>(hintObject))
            OpenUserOptions(place->m_place);
        return;
    }
    if (hint == ViewHint::ZoomOnRegion) {
        if (auto* region = dynamic_cast<ViewHint::Region*>(hintObject))
            ZoomOnRegion(region->m_centre, region->m_radius);
        return;
    }
    if (hint == ViewHint::CaptureToPicture) {
        // The current view draws the picture; without one, the first view of the job.
        auto* capture = dynamic_cast<ViewHint::Capture*>(hintObject);
        const CTView* current = GetCurrentView();
        if (capture && !capture->m_tried && (!current || current == this)) {
            capture->m_tried = true;
            capture->m_rendered = RenderToDibSection(capture->m_picture, 0);
        }
        return;
    }
    if (hint == ViewHint::ScaleCamera) {
        if (auto* scale = dynamic_cast<ViewHint::Factor*>(hintObject))
            RescaleView(scale->m_factor);
        return;
    }
    Render();
    DrawSelectionPrompt();
}

void CTView::ForceUpdate(LPARAM hint)
{
    OnUpdate(nullptr, hint, nullptr);
}

void CTView::Render()
{
    // A locked window draws once it is unlocked.
    if (IsUpdateLocked()) {
        Invalidate();
        return;
    }
    if (!MakeCurrent())
        return;
    m_prompter.SetFreshPrompt(true);
    CTDoc* document = GetDocument();
    if (document && !document->IsDrawingSuspended()) {
        CSize size = m_surface->GetSize();
        RenderContext2D context(1, size.cx, size.cy, 1.0);
        DrawScene(nullptr, context);
        m_surface->KeepScene();
        m_sceneKept = true;
    }
    ShowLastFrame();
    if (g_pImageCapture)
        g_pImageCapture->OnViewRedrawn();
}

void CTView::PresentFrame()
{
    m_markLines = nullptr;
    ShowLastFrame();
}

void CTView::ShowLastFrame(const std::function<void(render::Painter2D&)>& over)
{
    if (!MakeCurrent())
        return;
    if (m_sceneKept)
        m_surface->RestoreScene();
    CTDoc* document = GetDocument();
    if (document && (!document->IsDrawingSuspended() || m_markLines || over)) {
        CSize size = m_surface->GetSize();
        render::Painter2D painter(size);
        if (!document->IsDrawingSuspended()) {
            RenderContext2D context(1, size.cx, size.cy, 1.0);
            DrawOverlay(painter, context);
        }
        if (m_markLines) {
            painter.SetColor(document->GetBackground().GetContrastColor());
            painter.SetLineWidth(m_markWidth);
            const std::vector<CPoint> lines = m_markLines();
            for (size_t i = 0; i + 1 < lines.size(); i += 2)
                painter.Line(lines[i], lines[i + 1]);
        }
        if (over)
            over(painter);
    }
    m_surface->Present();
    m_pRemoteViewable->SignalRemoteUpdate();
}

void CTView::SetUpProjection(const CRect* viewport)
{
    OpenGL::Init();
    m_paintSuppressed = 0;
    m_projectionSetUp = true;
    m_viewTransform.SetRotation(m_rotationAngles[0], m_rotationAngles[1], m_rotationAngles[2]);
    UpdateDepthRange();

    CSize size = viewport ? viewport->Size() : m_surface->GetSize();
    glViewport(0, 0, size.cx, size.cy);
    GLint box[4];
    glGetIntegerv(GL_VIEWPORT, box);
    m_viewportWidth = box[2];
    m_viewportHeight = box[3];

    if (m_zoomToFitPending)
        ZoomToFit();

    double w = m_viewportWidth / m_scale;
    double h = m_viewportHeight / m_scale;
    m_left = m_center[0] - w / 2.0;
    m_bottom = m_center[1] - h / 2.0;
    m_right = m_left + w;
    m_top = m_bottom + h;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(m_left, m_right, m_bottom, m_top, -m_frontDepth, -m_backDepth);

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    CTDoc* document = GetDocument();
    document->GetBackground().Draw(m_left, m_right, m_top, m_bottom, m_frontDepth, m_backDepth);

    glShadeModel(m_displayMode == 4 || m_displayMode == 6 ? GL_SMOOTH : GL_FLAT);
    glEnable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LIGHTING);
    glEnable(GL_DITHER);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthRange(0.0, 1.0);
    glPolygonOffset(4.0f, 0.0f);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, document->m_bOneSidedLighting ? GL_FALSE : GL_TRUE);
    ApplyLights();

    // The transform's matrix is row-major; OpenGL takes it column by column.
    GLdouble matrix[16];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            matrix[col * 4 + row] = m_viewTransform.Get(row, col);
    glMultMatrixd(matrix);
}

void CTView::ApplyLights()
{
    CTDoc* document = GetDocument();
    for (int i = 0; i < 8; ++i) {
        const Light& light = document->m_lights[i];
        GLenum id = GL_LIGHT0 + i;
        if (!light.m_bOn) {
            glDisable(id);
            continue;
        }
        glEnable(id);
        GLfloat ambient[4], diffuse[4], specular[4];
        light.GetGLColors(ambient, diffuse, specular);
        glLightfv(id, GL_AMBIENT, ambient);
        glLightfv(id, GL_DIFFUSE, diffuse);
        glLightfv(id, GL_SPECULAR, specular);
        GLfloat position[4] = {GLfloat(light.m_position.x), GLfloat(light.m_position.y), GLfloat(light.m_position.z),
                               0.0f};
        glLightfv(id, GL_POSITION, position);
        glLightf(id, GL_CONSTANT_ATTENUATION, GLfloat(light.m_dConstantAttenuation));
        glLightf(id, GL_LINEAR_ATTENUATION, GLfloat(light.m_dLinearAttenuation));
        glLightf(id, GL_QUADRATIC_ATTENUATION, GLfloat(light.m_dQuadraticAttenuation));
        glLightf(id, GL_SPOT_EXPONENT, GLfloat(light.m_dSpotExponent));
        glLightf(id, GL_SPOT_CUTOFF, GLfloat(light.m_dSpotCutoff));
        GLfloat direction[3] = {GLfloat(light.m_spotDirection.x), GLfloat(light.m_spotDirection.y),
                                GLfloat(light.m_spotDirection.z)};
        glLightfv(id, GL_SPOT_DIRECTION, direction);
    }
}

// The shown trimmed surfaces that draw their faces in this display mode and have no topology in
// the current rendering context yet.
int CTView::CountSurfacesToPrepare()
{
    if (m_displayMode != 4 && m_displayMode != 5 && m_displayMode != 6)
        return 0;
    int count = 0;
    CollectionArray& database = GetDocument()->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            auto* surface = dynamic_cast<TrimmedSurf*>(objects.GetAt(i));
            if (surface && IsObjectShown(surface) && surface->AreFacesShown() && !surface->IsFacesListValid())
                ++count;
        }
    }
    return count;
}

void CTView::AdvanceDrawProgress()
{
    ++m_surfacesPrepared;
    m_progress.Update(m_surfacesPrepared, m_surfacesToPrepare);
}

void CTView::DrawScene(const CRect* viewport, const RenderContext2D& context)
{
    FPSSampler frame(m_fpsMonitor);
    m_pFastRender->BeginFrame();
    SetUpProjection(viewport);
    DrawAxisIndicator();
    m_surfacesPrepared = 0;
    m_surfacesToPrepare = CountSurfacesToPrepare();
    m_progress.Kill();
    if (m_surfacesToPrepare > 0)
        m_progress.Start(BKWLang.Get("Generating surface topology for the first time..."));
    CollectionArray& database = GetDocument()->GetDatabase();
    int legendNumber = 0;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        Collection& collection = *database.GetAt(c);
        CollectionInstruments& instruments = collection.GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            if (!instruments.GetAt(i)->IsHidden())
                DrawInstrument(*instruments.GetAt(i));
        CollectionBlobs& objects = collection.GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            Blob* object = objects.GetAt(i);
            if (!IsObjectShown(object))
                continue;
            object->Draw(this);
            bool percentages = false, fractions = false;
            if (ColorObVX* legend = ShownLegendOf(*object, percentages, fractions))
                legend->DrawBar(*this, context, legendNumber++);
        }
        collection.GetRelationships().DrawAll(this);
        CollectionAnnotations& annotations = collection.GetAnnotations();
        for (unsigned long i = 0; i < annotations.GetSize(); ++i)
            annotations.GetAt(AnnotationIndex(int(i)))->Draw(this);
        CollectionGDTDatums& datums = collection.GetDatums();
        for (unsigned long i = 0; i < datums.GetSize(); ++i)
            datums.GetAt(DatumIndex(int(i)))->DrawFeatures(this);
        CollectionFeatureChecks& checks = collection.GetFeatureChecks();
        for (unsigned long i = 0; i < checks.GetSize(); ++i)
            checks.GetAt(FeatureCheckIndex(int(i)))->DrawFeatures(this);
    }
    DrawWorkingFrameAxes();
    GetDocument()->m_pGDTEditorMgr->Draw(this);
    if (const DTheoMonitor* observer = GetDocument()->GetTheodoliteMonitor())
        observer->DrawCross(*this);
    DrawInstrumentReadings();
    DrawWatchArrows();
    GetDocument()->GetRobotWrapper().Draw(*this);
    GetDocument()->GetGuide().Draw();
    EndScene();
    m_progress.Kill();
    m_pFastRender->ComputeStep();
}

void CTView::EndScene()
{
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glFinish();
}

void CTView::SetMaterialColor(COLORREF color, float alpha, float shininess)
{
    GLfloat rgba[4] = {GetRValue(color) / 255.0f, GetGValue(color) / 255.0f, GetBValue(color) / 255.0f, alpha};
    GLfloat specular[4] = {1.0f, 1.0f, 1.0f, alpha};
    GLfloat emission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glColor4fv(rgba);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, rgba);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
    m_currentColor = color;
}

void CTView::DrawCylinder(const Vector& from, const Vector& to, double radiusStart, bool closeEnds, double radiusEnd,
                          int slices)
{
    glPushMatrix();
    Vector direction = to - from;
    double length = direction.Length();
    direction.Normalize();
    Vector axis;
    double angle = Vector(0.0, 0.0, 1.0).AngleBetween(direction, axis);
    if (angle == 180.0)
        axis.Set(0.0, 1.0, 0.0);
    glTranslated(from.x, from.y, from.z);
    glRotated(angle, axis.x, axis.y, axis.z);
    gluCylinder(m_quadric, radiusStart, radiusEnd, length, slices, 1);
    if (closeEnds) {
        glDisable(GL_CULL_FACE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        gluQuadricOrientation(m_quadric, GLU_INSIDE);
        gluDisk(m_quadric, 0.0, radiusStart, slices, 1);
        glTranslated(0.0, 0.0, length);
        gluDisk(m_quadric, 0.0, radiusEnd, slices, 1);
        gluQuadricOrientation(m_quadric, GLU_OUTSIDE);
        glEnable(GL_CULL_FACE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GetDocument()->m_bOneSidedLighting ? GL_FALSE : GL_TRUE);
    }
    glPopMatrix();
}

void CTView::ScreenToWorld(const int window[2], const Vector* reference, Vector& out, int depthMode) const
{
    Vector eye(window[0] / m_scale + m_left, (m_viewportHeight - window[1]) / m_scale + m_bottom, 0.0);
    if (reference)
        eye.z = m_viewTransform.Multiply(*reference).z;
    else if (depthMode == 1)
        eye.z = m_backDepth;
    else if (depthMode == 2)
        eye.z = m_frontDepth;
    else
        eye.z = m_frontDepth - 0.3 * std::fabs(m_frontDepth - m_backDepth);
    out = m_viewTransform.GetInverse().Multiply(eye);
}

bool CTView::IsFrame(const Blob* object)
{
    static const CRuntimeClass* frame = CRuntimeClass::FromName("Frame");
    return frame && object->IsKindOf(frame);
}

bool CTView::IsObjectShown(Blob* object) const
{
    if (!object || !object->IsVisible() || object->IsSourceHidden())
        return false;
    if (IsFrame(object))
        return GetDocument()->m_bShowFrames != 0;
    return true;
}

bool CTView::IsObjectShown(const CollectionRef& object) const
{
    const BlobRef* blob = dynamic_cast<const BlobRef*>(&object);
    return blob && IsObjectShown(GetDocument()->GetDatabase().GetBlob(*blob));
}
