#pragma once
// The one 3-D view of the program. It owns an OpenGL context (behind a surface, so that the drawing
// code never knows where it draws), draws the job with an orthographic camera, turns the mouse into
// navigation and picks, and runs the numbered selection modes through which interactive commands
// gather their picks before the document's body of the mode runs. It is one of its document's views
// and carries out the document's updates (ViewHint).
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "olmarek/BKWProgress.h"
#include "olmarek/Transform.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/doc/CView.h"
#include "platform/ui/LogFont.h"
#include "view/render/CursorPrompter.h"
#include "view/render/FPSMonitor.h"
#include "view/render/PixelFormat.h"

class AdvancedPointSelection;
class Blob;
class IwAxis2Placement;
class AnnotationRef;
class BlobRef;
class CCmdUI;
class CDC;
class CGLFont;
struct CloudPoint;
class CollectionRef;
class ColorObVX;
class CCmdUI;
class CTDoc;
class FastRenderModeWrapper;
class Instrument;
class CDibSection;
class CPrintDC;
struct CPrintInfo;
struct ModeCommand;
class PresetView;
class RemoteGraphicsViewable;
class InstrumentRef;
class LastCommandWrapper;
class OnePagePrint;
class RenderContext2D;
class SelectionWrapper;
class SpaceBallHandler;
class TargetRef;
class VectorContainer;
class VectorRef;
struct GLUquadric;
enum class PickKind : BYTE;
enum class SelectionMode : int;
template <class T> class BKWObArray;

namespace render
{
class GLSurface;
class Painter2D;
} // namespace render

namespace ViewHint
{
class SelectionStart;
} // namespace ViewHint

class CTView : public CView
{
    DECLARE_DYNCREATE(CTView)
public:
    // The view's own message, posted after every recorded command.
    static constexpr UINT kMsgCommandRecorded = WM_USER + 50;

    CTView();
    ~CTView() override;

    // The job this view shows: the document whose view list holds it (CDocument::AddView).
    CTDoc* GetDocument() const;

    // ---- Window and OpenGL context ----

    // Makes the surface of a view whose OpenGL set-up runs without one; by default an offscreen
    // surface of the client size. A desktop host installs one that draws into its window.
    using SurfaceFactory = std::function<std::unique_ptr<render::GLSurface>(CTView& view, CSize size)>;
    static void SetSurfaceFactory(SurfaceFactory factory);
    // Gives the view its surface (before or after its set-up).
    void SetSurface(std::unique_ptr<render::GLSurface> surface);
    render::GLSurface* GetSurface() const { return m_surface.get(); }

    void ResetViewState();
    void SetUpOpenGL();
    void TearDownOpenGL();
    // The OpenGL tear-down, then the window's own destruction.
    void DestroyView();
    void OnInitialUpdate() override;
    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    // The guide window follows the view.
    void OnMove(int x, int y) override;
    void OnDestroy() override;
    // A command, from the view's own window or routed by the frame, is the current command while it runs.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;

    // ---- Pixel formats and the display report (view/render/CTViewPixelFormat.cpp) ----

    // Chooses and takes the pixel format of the view's surface; false (with its message) on failure.
    bool SetupPixelFormat();
    // Scores every format of the surface and takes the best (the surface's own choice when none
    // qualifies); the developer dump names the surface by the label.
    bool SelectBestOpenGLPixelFormat(render::GLSurface& surface, bool forWindow, int& format,
                                     PIXELFORMATDESCRIPTOR& descriptor, bool preferSoftware, const char* label);
    // The logical palette of a format that needs one (none otherwise).
    void CreateRGBPalette();
    static BYTE ComponentFromIndex(int index, UINT bits, UINT shift);
    // Appends every format of the surface to the developer's CSV file (developer option DUMPPIXELFORMATS).
    void DumpPixelFormats(const render::GLSurface& surface, const char* label, int chosen) const;
    // The "Graphics Engine (Display Formats)" entry of the job log; a low colour depth is also shown
    // in a message box while the flag is set.
    void LogDisplayFormats(int warnOnce);
    // The report at a view's first update; the message box only for the run's first view.
    void LogFirstDisplayFormats();
    int GetPixelFormat() const { return m_pixelFormat; }
    // The colour depth (bits a pixel) of the window's pixel format; 0 before one is set.
    int GetWindowColorDepth() const;
    const std::vector<COLORREF>& GetPalette() const { return m_palette; }

    // ---- Frames and projection ----

    // A paint: the whole frame with OpenGL (the device context is not drawn into).
    void OnDraw(CDC* dc) override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    // Carries out the update the hint asks for, as if the document had sent it.
    void ForceUpdate(LPARAM hint);
    // One complete frame: the scene, then the overlay.
    void Render();
    // Shows the last rendered scene again with the overlay over it: labels, the selection prompt
    // and any rubber box being dragged. A hover mark goes.
    void PresentFrame();
    // The same, keeping the hover mark: new frames and a window host's repaints show it too; what
    // over draws goes over it once, until the next frame.
    void ShowLastFrame(const std::function<void(render::Painter2D&)>& over = {});
    void SetUpProjection(const CRect* viewport = nullptr);
    void DrawScene(const CRect* viewport, const RenderContext2D& context);
    int CountSurfacesToPrepare();
    void EndScene();
    void DrawOverlay(render::Painter2D& painter, const RenderContext2D& context, bool forcedCallout = false);
    // Labels in the job's label font and colour.
    void DrawLabels(render::Painter2D& painter, const RenderContext2D& context);
    // The job's label font with its height, of either sign, scaled for the surface: a character
    // height in pixels.
    static LOGFONT ScaledLabelFont(const CTDoc& document, const RenderContext2D& context);
    // The red time of a downloaded job, top left and bottom right.
    void DrawRemoteMonitorStamp(render::Painter2D& painter, const RenderContext2D& context);
    // The colour-map legends of the shown vector groups and colour-mapped meshes: each bar drawn in
    // the scene right after its object, the texts in the overlay, numbered in the same order in both
    // passes.
    void DrawLegendTexts(render::Painter2D& painter, const RenderContext2D& context);
    // The shown callout page over the scene.
    void DrawCalloutOverlay(render::Painter2D& painter, const RenderContext2D& context, bool forced = false);
    // The callout of the shown page under a window point.
    bool HitTestCalloutObject(CPoint point, int* index) const;
    // The right-button menu of the callout under a window point, its command posted to the view; false
    // when no callout of the shown page is there (the selection is then cleared).
    bool ShowCalloutContextMenu(CPoint point);

    // The view's own marks: the axis indicator in the lower-left corner (its origin, then the tips
    // of the working frame's X, Y and Z axes, AxisIndicatorSize pixels long) with a letter at each
    // tip, the working frame's axes, and an instrument's axes and ball at its placement.
    void ComputeAxisIndicator(BKWObArray<Vector>& out) const;
    void DrawAxisIndicator();
    void DrawAxisLetter(const Vector& tip, const char* letter, COLORREF color);
    void DrawWorkingFrameAxes();
    // The arrows of every watch item that shows one, queued for the laser projectors too; timer
    // kProjectorTimer then sends the queue.
    void DrawWatchArrows();
    static constexpr UINT_PTR kProjectorTimer = 451;
    // Started by the first update: the start-up splash fades out and closes.
    static constexpr UINT_PTR kSplashTimer = 450;
    void OnTimer(UINT_PTR id) override;
    void DrawInstrument(Instrument& instrument);
    // Over the drawn scene: each open servo view's marks and each shown instrument's translucent
    // live-reading sphere, so that what lies inside the sphere shows through it.
    void DrawInstrumentReadings();
    // The origin and axis tips of an instrument's mark, a fixed number of pixels long.
    void GetInstrumentMark(const Instrument& instrument, Vector& origin, Vector tips[3]) const;

    // Drawing services of every class that draws itself.
    void SetMaterialColor(COLORREF color, float alpha, float shininess);
    COLORREF GetCurrentColor() const { return m_currentColor; }
    void DrawCylinder(const Vector& from, const Vector& to, double radiusStart, bool closeEnds, double radiusEnd,
                      int slices);
    GLUquadric* GetQuadric() const { return m_quadric; }
    // A flat ring (a disk with inner radius 0) in the XY plane of the placement, and the placement's
    // axes as red, green and blue lines from its origin; both keep the model-view matrix.
    void DrawOrientedDisk(const Transform& placement, double innerRadius, double outerRadius, int slices);
    // A tube along the placement's z axis from its origin, closed at both ends by rings; drawn at
    // once into the view.
    void DrawTube(const Transform& placement, double innerRadius, double outerRadius, double length, int segments);
    void DrawAxisTriad(const Transform& placement, double lineWidth, double length);
    // The cylinder and the triad under the names the instrument drawings use.
    void DrawCone(const Vector& start, const Vector& end, double startRadius, bool caps, double endRadius, int slices)
    {
        DrawCylinder(start, end, startRadius, caps, endRadius, slices);
    }
    void DrawAxes(const Transform& placement, double lineWidth, double length)
    {
        DrawAxisTriad(placement, lineWidth, length);
    }
    // The text object through which annotations measure and draw their texts in the scene.
    CGLFont& GetGLFont() { return *m_glFont; }
    BYTE GetDisplayMode() const { return m_displayMode; }
    void SetDisplayMode(BYTE mode) { m_displayMode = mode; }
    // A trimmed surface built its topology for this rendering context during the scene: the
    // progress display moves on. The count starts again with every scene.
    void AdvanceDrawProgress();
    long GetDrawProgress() const { return m_surfacesPrepared; }
    double GetScale() const { return m_scale; }
    // Centres the window on the world point at the scale (pixels per unit); the caller redraws.
    void CenterOnPoint(const Vector& point, double scale);

    // World point to window pixels (x right, y down), truncated, and as doubles. Inline: picking
    // runs them for every point of the job.
    void WorldToScreen(const Vector& point, int out[2]) const
    {
        double screen[2];
        WorldToScreenD(point, screen);
        out[0] = int(screen[0]);
        out[1] = int(screen[1]);
    }
    void WorldToScreenD(const Vector& point, double out[2]) const
    {
        const Transform& t = m_viewTransform;
        const double eyeX = t.Get(0, 0) * point.x + t.Get(0, 1) * point.y + t.Get(0, 2) * point.z + t.Get(0, 3);
        const double eyeY = t.Get(1, 0) * point.x + t.Get(1, 1) * point.y + t.Get(1, 2) * point.z + t.Get(1, 3);
        out[0] = (eyeX - m_left) * m_scale;
        out[1] = m_viewportHeight - (eyeY - m_bottom) * m_scale;
    }
    // Window pixels to a world point: at the eye depth of the reference point when given, else on
    // the back plane (mode 1), the front plane (2) or 30 % of the depth range behind the front (3).
    void ScreenToWorld(const int window[2], const Vector* reference, Vector& out, int depthMode) const;
    // Visible, on no hidden layer, of no CAD source the job filters out, and, for a frame, while
    // the document shows frames.
    bool IsObjectShown(Blob* object) const;
    bool IsObjectShown(const CollectionRef& object) const;
    static bool IsFrame(const Blob* object);

    // ---- Extents ----

    void ComputeExtents(Vector& minimum, Vector& maximum) const;
    void ZoomToFit();
    // Centres on the point (scale kept) and turns the view about it; false when it does not exist.
    bool CenterOnTarget(const TargetRef& target);
    // Fits the view to the objects and turns it about their average placement origin; false, and
    // nothing changed, when none of them exists.
    bool FitToObjects(const BKWObArray<BlobRef>& objects);
    // Fits the view to the instrument, shown or not, and turns it about its position.
    bool FitToInstrument(const InstrumentRef& instrument);
    // Centres on the point and zooms so that the ball of the radius about it fills the window; the
    // view turns about the point. Nothing while navigation is locked.
    void ZoomOnRegion(const Vector& centre, double radius);

    // ---- Analysis menu: recomputing points, activating measurements (view/commands/) ----

    void MapMeasureCommands();
    // "Feature Inspection Auto Filter" and the "Auto Filter to Faces" commands.
    void MapAutoFilterCommands();
    void MapInstrumentCommands();
    // The Coordinate Uncertainty menu.
    void MapUncertaintyCommands();
    // The Relationships menu: each command names a new relationship, makes it in the active
    // collection and starts the selection mode whose picks fill it.
    void MapRelationshipCommands();
    // File > Import commands the view carries out itself.
    void MapImportCommands();
    void OnImportOneDData();
    // File > Import > "RTF Document to VXDoc": the chosen file kept in the active collection, then opened.
    void OnImportRtfDocument();
    // The commands other windows post to the view, without a menu item.
    void MapPostedCommands();
    // The status text after a command that the document saved the job before.
    void ShowAutoSaveMessage();
    void MapFileCommands();
    void OnSaveReadOnlyTemplate();
    void OnRemoteWindowViewer();
    void OnCheckForUpdates();
    // The Query menu's measurements between picks.
    void MapQueryCommands();
    // Construct: points, lines, planes and frames from picked objects.
    void MapConstructCommands();
    // Construct's "Enter" commands: a new object with its defaults, then its dialog.
    void MapShapeEntryCommands();
    // Construct > Plane(s) > Enter: a new plane with a square outline, then its dialog.
    void OnPlaneEnter();
    // Takes the new object into the active collection, prepares it as a new object of the job, opens
    // its property dialog and records the command.
    void AddNewObjectAndEdit(Blob* object);
    // Construct > Feature Checks: checks from all CAD annotations, or from picked ones.
    void MapFeatureCheckCommands();

    // ---- View menu: zoom, pan, refresh, shading (view/commands/) ----

    void MapViewMenuCommands();
    // File > Capture Screen and Capture Graphics > To Printer, View > Create AVI Movie, the Word image.
    void MapCaptureCommands();
    void ZoomBy(double factor);
    void PanBy(int dx, int dy);
    void OnAutoscale();
    void OnRefresh();
    // 2 wireframe, 4 solid, 5 hidden line removed, 6 solid with edges. Hidden line removed with the
    // job's silhouette option on first recomputes the visible curves of the visible surfaces.
    // Hidden-line shading first lets the job's visible surfaces recompute their view-dependent curves
    // when the job draws silhouettes.
    void SetShading(BYTE mode);
    void OnUpdateShading(CCmdUI* cmdUI);

    // ---- View menu: label switches, object visibility, watch windows (view/commands/) ----

    void MapViewDisplayCommands();
    // Check marks of the label and display switches.
    void OnUpdateDisplaySwitch(CCmdUI* cmdUI);
    void OnDisplayAllObjects();
    void OnClearHighlights();
    bool GetHideObstructedLabels() const { return m_hideObstructedLabels != 0; }

    // ---- Stored views (view/commands/) ----

    // Fills rotation (relative to the working frame when views follow it), window size, scale,
    // centre and display mode; name and the two flags are the caller's.
    void CapturePresetView(PresetView& view) const;
    // Renders the view offscreen at its client size into the section (the callout page drawn even
    // when not shown with the overlay flag); false, the section untouched, when that fails.
    bool RenderToDibSection(CDibSection& section, int overlay);
    // A one-pixel frame of the colour round the viewport, with the painter given or, without one,
    // over the picture the window shows.
    void DrawViewFrame(COLORREF color, render::Painter2D* painter = nullptr);
    // The closed outline (x1, y1), (x2, y1), (x2, y2), (x1, y2) with the painter's pen.
    static void DrawRectangleOutline(render::Painter2D& painter, int x1, int y1, int x2, int y2);
    // "Capture Graphics > To Picture": a new picture of the active collection holding the view.
    bool CaptureGraphicsPicture();
    // The view drawn offscreen, as RenderToDibSection, into a new image the caller owns; null when
    // that fails.
    bool RenderToImage(std::unique_ptr<CDibSection>& image, int overlay);
    // "Copy graphics to clipboard": the view's picture on the clipboard.
    void CopyViewToClipboard();
    // "Capture Graphics > To File": the view's picture in an image file the operator names.
    void SaveViewCaptureAs();
    // The job's own stored view (its home view), drawn at once.
    void RestoreJobView();
    // File > "Remote Monitor another Veltrane": choose the other program, download its job.
    void OnRemoteMonitor();
    // What remote viewers see of this view.
    RemoteGraphicsViewable& GetRemoteViewable() const { return *m_pRemoteViewable; }
    // "Capture Graphics > To Printer": the view drawn offscreen at a chosen resolution onto one page.
    void PrintView();
    // The direct print command (the command line's /p and /pt): the view's picture on one page, as
    // PrintView prints it at the print size dialog's first resolution, without the print dialog, on
    // the printer /pt names or else the application's; what keeps it from printing is said.
    void PrintViewDirect();
    // The framework's print cycle, run by its print preview (command 57607): the print dialog, with
    // nothing to begin or end.
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CPrintDC* dc, CPrintInfo* info) override;
    // The text and the last system error as "%s\n\nError %d" in an OK box.
    void ShowPrintError(const CString& text);
    // The view's picture in the open Word job report; the report's result, 0 without report or picture.
    int AddViewImageToWordReport(const CString& caption, int size);
    // Animates only when both flags are set; does nothing while navigation is locked.
    void ApplyPresetView(const PresetView& view, BOOL animate, BOOL redraw);
    // The job's remembered view: captured with its window size, and applied without animation or
    // redraw.
    void StoreCurrentView();
    void RestoreCurrentView();
    // Every trimmed surface records its display lists of this view's context again at its next draw.
    void DiscardSurfaceDisplayLists();
    // The job's stored view at the index, with redraw; an index out of range does nothing.
    void ApplyPresetViewAt(int index, BOOL animate);
    bool ApplyPresetViewByName(const CString& name, BOOL animate);
    // Keeps the picture when the job's coordinates are multiplied by the factor (a change of the
    // job's unit).
    void RescaleView(double factor);
    CString GetViewDescription() const;
    void AnimateToRotation(const Vector& target, int steps, BOOL fit);
    void SetRotationAngles(const Vector& angles);
    Vector GetRotationAngles() const { return {m_rotationAngles[0], m_rotationAngles[1], m_rotationAngles[2]}; }
    void OnSetViewpoint();
    // "Background": edits the job's background; on OK a label colour the background now uses
    // becomes white or black, whichever stands out.
    void OnBackgroundToggle();
    // "User Options": the options sheet opened on the page of that index in the sheet's order; on OK
    // its settings are written back and what depends on them refreshed (CTViewUserOptions.cpp).
    void OpenUserOptions(int page);
    // What the OpenGL context reported when it was made, kept by the application (empty without one).
    CString GetGLVendor() const;
    CString GetGLVersion() const;
    CString GetGLRenderer() const;
    // Whether the pixel format chosen for the window is an accelerated one.
    bool IsHardwareAccelerated() const { return m_hardwareAccelerated != 0; }
    // Point decimation while a mouse button is down in the view.
    FastRenderModeWrapper& GetFastRenderMode() const { return *m_pFastRender; }
    // Times every scene; its read-out is drawn while the program's FPS option is on.
    FPSMonitor& GetFPSMonitor() { return m_fpsMonitor; }

    // ---- Edit menu (view/commands/) and keys (view/selection/CTViewKeys.cpp) ----

    void MapEditMenuCommands();
    // The working colour chosen in the colour chooser.
    void OnChangeWorkingColor();
    // Brings the calculator forward, or starts one.
    void OnCalculator();
    void OnAddUserNote();
    // Each command starts its selection mode; none runs while the view has no document.
    void MapModeCommands(const ModeCommand* commands, size_t count);
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    // Shift released ends a polygon of the point selection tool and picks in it.
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnEndMultipleSelection();
    // "F2 - select from a list": the running step's item chooser, or the point selection tree.
    void OnSelectFromList();
    // "Point Selection Tree-View": points picked by name for the running step, or shown without one.
    void OnPointSelectionTree();
    // "Run Interface Module": the frame's list of interface programs.
    void OnRunInterfaceMenu();
    // "Repeat Command" (its menu text names the last command) and "Command History".
    void MapRecentCommands();
    void OnRepeatCommand();
    void OnUpdateRepeatCommand(CCmdUI* cmdUI);
    void OnCommandHistory();
    void OnUpdateCommandHistory(CCmdUI* cmdUI);

    void SetZoomToFitPending(BYTE pending) { m_zoomToFitPending = pending; }
    void UpdateDepthRange();

    // ---- Navigation ----

    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnMButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    // Sets the application's cursor for the client point: the four-way arrow over a callout object
    // (the cursor kept as it is with Ctrl), else the cross while a polygon is collected, the box
    // cursor while a rubber box is shown, else the arrow. The view leaves WM_SETCURSOR to the
    // default, which keeps this shape.
    void ShowPointerAt(CPoint point, bool control);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    // Turns the view by the rotation (view axes) about the world point, which keeps its window position.
    void RotateAbout(const Vector& centre, const Transform& rotation);
    void RefreshRotationCenterIfStale();
    void MarkRotationCenterStale() { m_rotationCenterStale = 1; }
    // Scale and centre changed in place; the caller redraws.
    void ScaleBy(double factor) { m_scale *= factor; }
    void DivideScaleBy(double divisor) { m_scale /= divisor; }
    void MoveCenter(double dx, double dy)
    {
        m_center[0] += dx;
        m_center[1] += dy;
    }
    // "Viewpoint Control": a new "Point of View" dialog each time.
    void OnViewpointControl();

    // ---- 3-D mouse (view/navigation/SpaceBallHandler.cpp) ----

    // One motion event: the zoom value scales the view, the rotation (view axes) and the translation
    // (pixels) move it about the rotation centre.
    virtual void OnSpaceBallMotion(Transform& delta, double& zoom);
    // No motion: nothing to do.
    virtual void OnSpaceBallZero();
    SpaceBallHandler& GetSpaceBall() const { return *m_pSpaceBall; }
    const CursorPrompter& GetCursorPrompter() const { return m_prompter; }
    // While a callout page with a locked viewpoint is shown, zooms, pans and turns are ignored.
    bool IsNavigationLocked() const;
    // Writes the text into the main frame's status bar.
    void ShowStatusText(const CString& text);
    const CString& GetStatusText() const { return m_statusText; }
    // Whether the current step picks items that a box can select.
    bool StepPicksPoints() const;
    bool StepPicksAnnotations() const;
    bool StepPicksVectors() const;
    bool StepPicksObjects() const;
    bool StepPicksSurfaces() const;
    bool StepPicksCurves() const;
    bool StepPicksBSplines() const;

    // ---- Hover read-out (view/output/) ----

    // "Hover (nearest point)": opens the read-out on the view's dialog tracker unless it is open.
    void OnViewHover();
    // The open read-out follows the window point.
    void UpdateHoverReadout(CPoint point);
    // The pointer left the window: the open read-out empties and its mark goes.
    void OnHoverPointerLeft();
    ModelessDialogTracker& GetDialogTracker() { return m_dialogTracker; }
    // Marks of the hovered item in the background's contrast colour over the last frame: a square
    // with inward ticks round a point, an object's edges, a vector's drawn segment.
    void MarkPoint(const TargetRef& target);
    void MarkObjectEdges(const BlobRef& object);
    void MarkVector(const VectorRef& vector);

    // ---- Geometric picking ----

    bool PickObjectAt(CPoint point, BlobRef& out, const CRuntimeClass* filter, double& distance) const;
    bool PickNearestTarget(CPoint point, TargetRef& out, double* distance = nullptr) const;
    // The vector, visible or not, whose drawn segment passes nearest the window point.
    bool PickNearestVector(CPoint point, VectorRef& out, double* distance = nullptr) const;
    bool PickNearestVertex(CPoint point, Vector& vertex, double& squaredDistance) const;
    bool PickNearestAnnotation(CPoint point, AnnotationRef& out, double* distance = nullptr) const;
    // The shown instrument nearest the window point.
    bool PickNearestInstrument(CPoint point, InstrumentRef& out, double& squaredDistance) const;
    // Squared pixel distance to the instrument's 3-D model, or to its axis mark when it has none.
    double SquaredInstrumentDistance(Instrument& instrument, CPoint point) const;
    bool PickNearestCollection(CPoint point, CollectionRef& out, double& distance) const;
    // The point of a visible cloud drawn nearest the window point within 1000 pixels, or null; the
    // squared pixel distance is 1,000,000 when there is none.
    CloudPoint* PickNearestCloudPoint(CPoint point, double& squaredDistance) const;
    void PickRotationCentre(CPoint point);
    // True when the reference was added, false when it was removed.
    static bool ToggleTargetPick(const TargetRef& target, BKWObArray<TargetRef>& list);
    static bool TogglePick(const CollectionRef& reference, BKWObArray<CollectionRef>& list);
    static bool ToggleVectorPick(const VectorRef& vector, BKWObArray<VectorRef>& list);
    // Adds the cloud point to the selection's cloud point picks and marks it picked, or takes it out.
    void ToggleCloudPointPick(CloudPoint* point);

    // ---- Region selection (view/picking/CTViewRegionSelect.cpp) ----

    // The rectangle or polygon tool: its settings ("Graphical Selection Mode", F3) and its shape.
    AdvancedPointSelection& GetPointSelection() const { return *m_pPointSelection; }
    bool ShowGraphicalSelectionSettings();
    // Picks every item of the step's kind in (or outside) the tool's region; false when the kind
    // has no region pick. Each operation answers the number of new picks.
    bool PickInRegion();
    int RegionSelectTargets();
    int RegionSelectAnnotations();
    int RegionSelectVectors();
    int RegionSelectVectorGroups(bool all);
    int RegionSelectCloudPoints();
    int RegionSelectObjectsOfClass(const CRuntimeClass* cls, bool all);
    int RegionSelectObjectsOfClasses(std::initializer_list<const CRuntimeClass*> classes, bool all);
    int RegionSelectSurfaces(bool all);
    int RegionSelectBSplines(bool all);
    int RegionSelectCurves(bool all);
    int RegionSelectClouds(bool all);
    int RegionSelectGroups(bool all);
    int RegionSelectObjects(bool all);

    // ---- Double-click pick ----

    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDblClk(UINT flags, CPoint point) override;

    // ---- Selection protocol ----

    // mode is the mode's number (SelectionMode names them).
    void BeginSelection(int mode, const CollectionRef* preselected, BOOL remember);
    void BeginSelection(SelectionMode mode, const CollectionRef* preselected, BOOL remember)
    {
        BeginSelection(static_cast<int>(mode), preselected, remember);
    }
    // The locate commands of an instrument's locate prompt, the instrument already picked: Quick
    // Align to CAD goes on at step 2 with the instrument among those to move, the others at step 1
    // with the instrument as pick 0. BeginLocateWithInstrument starts the one of the mode given.
    void BeginLocateWithInstrument(SelectionMode mode, Instrument& instrument);
    void BeginQuickAlignWithInstrument(Instrument& instrument);
    void BeginMeasureNominalsWithInstrument(Instrument& instrument);
    void BeginBestFitWithInstrument(Instrument& instrument);
    void BeginPlaneLinePointWithInstrument(Instrument& instrument);
    void BeginFrameToFrameWithInstrument(Instrument& instrument);
    void BeginThreePlanesWithInstrument(Instrument& instrument);
    BOOL AutoSelectInstrument();
    void ShowSelectionPrompt();
    void DrawSelectionPrompt();
    void AdvanceSelection(int steps);
    BOOL OnSelectionStep();
    // ESC: puts dragged items back, tells waiting plans, ends the mode; no body runs.
    void CancelSelection();
    // Enter or Space: ends an open-ended step or the mode, checking the minimum number of picks.
    void FinishSelection();
    // The pick-kind code of the current step (PickKindOf reads it), or -1 when no step waits.
    int GetExpectedPickKind() const;
    int GetSelectionStepKind() const { return GetExpectedPickKind(); }
    // Remembers the command being handled for "Repeat Command" and the command history.
    void RecordLastCommand(BOOL log);
    // The command being handled, for a window that handles one of its own on the view's behalf;
    // returns the one it replaces, to be put back after.
    UINT SetCurrentCommand(UINT id)
    {
        const UINT outer = m_currentCommand;
        m_currentCommand = id & 0xFFFF;
        return outer;
    }
    LastCommandWrapper& GetLastCommandWrapper() const { return *m_pLastCommand; }
    CPoint GetLastPickPosition() const { return m_lastPickPosition; }
    Transform GetViewFacingFrame(Transform& frame) const;
    // The eye's frame in job coordinates, its Z axis pointing to the viewer.
    Transform GetViewingTransform() const { return m_viewTransform.GetInverse(); }
    // The eye's frame as a kernel placement.
    void GetViewPlacement(IwAxis2Placement& placement) const;
    // The document's point and vector choosers ("Target/Point Selection") for dialogs that pick by
    // name: true when at least one item was chosen. Single choice takes the item current in the tree.
    bool PickTargets(BKWObArray<TargetRef>& refs, bool singleChoice);
    bool SelectVectorRefs(BKWObArray<VectorRef>& refs, bool singleChoice);

    // ---- Restore points and backups (CTViewBackupCommands.cpp) ----
    void OnUndoToRestorePoint();
    void OnCreateRestorePoint();
    // Automatic restore points on or off, stored at once; the menu entry is checked while on.
    void OnAutomaticFileBackup();
    void OnUpdateAutomaticFileBackup(CCmdUI* cmdUI);
    void OnBackupNow();

private:
    void MapBackupCommands();
    // Begins the mode remembered for Repeat Command and puts the instrument in as pick 0 of step 1.
    void BeginWithInstrumentPicked(SelectionMode mode, Instrument& instrument);
    // Where an offscreen drawing failed; none when the picture was drawn.
    // PrintView's steps from the document's start to its end, at the resolution percent given or,
    // without one, chosen in the print size dialog.
    void PrintViewPage(OnePagePrint& print, std::optional<int> percent);
    enum class OffscreenFailure { none, surface, pixelFormat, setPixelFormat, context, makeCurrent };
    // The scene and overlay drawn into a new offscreen surface of the size (the viewport, when given,
    // for the scene); the surface's pixel format is chosen under the label.
    OffscreenFailure DrawOffscreen(CSize size, const CRect* viewport, const RenderContext2D& context, int overlay,
                                   const char* label, CDibSection& picture);
    // Each shown object's legend that is switched on, in collection and object order, with the
    // owner's two statistics switches.
    void ForEachShownLegend(const std::function<void(ColorObVX&, bool percentages, bool fractions)>& visit);
    // The legend of a shown object that is switched on, with its owner's statistics switches; null
    // for none.
    static ColorObVX* ShownLegendOf(Blob& object, bool& percentages, bool& fractions);
    // Presents the last frame again with the mark's lines (window pixel pairs, taken anew for every
    // frame) drawn over it, until the next PresentFrame.
    void PresentWithMark(std::function<std::vector<CPoint>()> lines, int width);
    // The object, frame, point and instrument labels.
    void DrawLabelPasses(render::Painter2D& painter);
    // The signed length of each vector of the group at its tip (only those out of tolerance when asked).
    void LabelVectorValues(VectorContainer& group, render::Painter2D& painter);
    // Scale and centre that fit the box (view axes) into the window.
    void FitExtents(const Vector& minimum, const Vector& maximum);
    SelectionWrapper* Selection() const;
    bool MakeCurrent() const;
    void ApplyLights();
    // An arrow along an axis: a shaft over 80 % of its length and a cone to the tip; and a ball.
    void DrawAxisArrow(const Vector& origin, const Vector& tip, COLORREF shaft, COLORREF cone);
    void DrawBall(const Vector& centre, double radius, COLORREF color);
    CSize GetClientSize() const;
    void DrawPrompt(render::Painter2D& painter);
    void CompleteMode(SelectionMode mode);
    void RunBody(SelectionMode mode);
    void FinishStagedMode(SelectionMode mode);
    void FinishEnterMode(SelectionMode mode);
    bool EndDragMode(bool cancel);
    // Begins the mode remembered, with the instrument as the pick of step 0, at step 1.
    // A locate command started for an instrument goes to its start with the instrument picked;
    // false for any other start.
    bool BeginLocateWithInstrument(const ViewHint::SelectionStart& start);
    void DragTranslate(CPoint point);
    void DragRotate(CPoint point);
    // CTRL + SHIFT drags offered to every instrument's motion simulation: left translates, right turns.
    void SimulateInstrumentMotion(bool left, bool right, CPoint point);
    void DrawRubberBox(UINT flags, CPoint point);
    // The polygon being collected, from its first vertex through the cursor and back.
    void DrawPolygonRubberLines(UINT flags);
    // A Shift release: picks in the rectangle from the press (objects entirely in or out with
    // Ctrl); false when the step has no region pick.
    bool PickInRectangle(CPoint release, bool entirely);
    void PickSingleOrOpen(PickKind kind, CPoint point);
    // A click of the surface click commands: a point for the group, or a vector with the surface
    // normal for the vector group, that the command put first among the picks. Nothing without a hit.
    void AddClickedSurfacePoint(CPoint point);
    bool AddClickedSurfaceVector(CPoint point);
    // F2 while a mode runs: the chooser that fits the step's kind; false when no chooser fits it.
    bool ChooseStepItemsFromList();

    // The view's own state first, in the order it is made; the embedded members go in reverse
    // order after the owned ones and the OpenGL context (see the destructor).
    std::unique_ptr<RemoteGraphicsViewable> m_pRemoteViewable;
    ModelessDialogTracker m_dialogTracker;
    std::unique_ptr<AdvancedPointSelection> m_pPointSelection;
    BYTE m_pickFlag = 0;
    COLORREF m_currentColor = 0x808080;
    FPSMonitor m_fpsMonitor;
    int m_hardwareAccelerated = 0;
    // The last commands recorded for Repeat Command and the history.
    std::unique_ptr<LastCommandWrapper> m_pLastCommand;
    int m_hideObstructedLabels = 0;
    int m_rotationCenterStale = 1;
    CursorPrompter m_prompter;
    // Mouse gesture state (the left-button drag state is the point selection tool's).
    int m_draggedCalloutObject = -1; // index on the shown callout page, -1 for none
    BYTE m_calloutToggled = 0;       // a Ctrl+click toggled one: moves do nothing until the release
    BYTE m_glReady = 0;
    // The window's drawing surface with its rendering context.
    std::unique_ptr<render::GLSurface> m_surface;
    std::vector<COLORREF> m_palette;
    GLUquadric* m_quadric = nullptr;
    BYTE m_paintSuppressed = 1;
    int m_viewportWidth = 0, m_viewportHeight = 0;
    // Camera: the view volume, view rotation, the eye-space point at the window centre, pixels per
    // model unit.
    double m_left = 0.0, m_right = 100.0, m_bottom = 0.0, m_top = 100.0;
    double m_frontDepth = 1000.0, m_backDepth = -1000.0;
    double m_rotationAngles[3] = {0.0, 0.0, 0.0};
    double m_center[2] = {0.0, 0.0};
    double m_scale = 1.0;
    BYTE m_displayMode = 2;
    Transform m_viewTransform;
    std::unique_ptr<FastRenderModeWrapper> m_pFastRender;
    std::unique_ptr<CGLFont> m_glFont;
    int m_pixelFormat = 0;
    BKWProgress m_progress;
    int m_axisIndicatorSize = 35;
    BYTE m_zoomToFitPending = 1;
    int m_collimationZeroAzimuth = 1;
    double m_collimationDistance = 120.0;
    std::unique_ptr<SpaceBallHandler> m_pSpaceBall;

    // Shown trimmed surfaces without topology in this context when the scene began, and how many of
    // them have built it since; the progress display shows the second out of the first.
    int m_surfacesToPrepare = 0;
    int m_surfacesPrepared = 0;
    bool m_sceneKept = false;
    bool m_projectionSetUp = false;
    // The hover mark over the frame and its line width.
    std::function<std::vector<CPoint>()> m_markLines;
    int m_markWidth = 1;
    int m_rubberStyle = 0;
    CPoint m_lastPickPosition;
    CString m_statusText;
    // The command being dispatched.
    UINT m_currentCommand = 0;
};

// The one 3-D view: the active view of the application's main frame, null while there is none
// (start-up, shutdown) or the main window or its view is of another kind. Without an application
// object, the view made first or set last, until it is destroyed.
CTView* GetCurrentView();
void SetCurrentView(CTView* view);
