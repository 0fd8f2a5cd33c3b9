#pragma once
// Base of every geometric object of a job. A job item that lives in a collection's object list and
// adds what all objects share: name, notes, colour, flags, layers, an instrument association, a
// history log, a placement, the display model the view draws, and the operations through which
// commands, reports and the move commands act on any object.
#include "document/database/BlobIndex.h"
#include "document/database/DatabaseItem.h"
#include "instruments/InstrumentRef.h"
#include "objects/BlobLayerData.h"
#include "objects/ObjectColor.h"
#include "olmarek/BKWCByteArray.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/Transform.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/core/Arrays.h"

#include <vector>

class ReportBase;
class ReportWord;
class BlobRef;
class HwTSLibViaNlibExporter;
class Bpoint;
class Collection;
class GeomFit;
class CollectionArray;
class CollectionBlobs;
class CollectionRef;
class CTDoc;
class CTView;
class MeasurementRef;
class MergeHelper;
class NamedVectorArray;
class TargetIndex;
class TargetRef;
class TargetRemoval;

// An edge of the display model: the indices of its two vertices.
struct BlobEdge {
    int first = 0;
    int second = 0;
};
// A face of the display model: the indices of its vertices in order.
using BlobFace = std::vector<int>;

class Blob : public DatabaseItem
{
    DECLARE_SERIAL(Blob)
public:
    // Version of the object's record in the job file.
    static constexpr BYTE kVersion = 12;

    Blob();
    ~Blob() override;
    Blob(const Blob&) = delete;
    Blob& operator=(const Blob&) = delete;

    // Every object class writes this record first, then its own.
    void Serialize(CArchive& ar) override;

    // Job-tree operations of every object.
    // The node's text is the name; without a node nothing happens.
    void UpdateTreeLabel() override;
    int InsertIntoTree(HTREEITEM parent) override;
    // Each object class opens its modeless property dialog.
    void ShowProperties() override { OpenPropertiesDialog(); }
    bool IsInCompositeReport() override { return m_inCompositeReport != 0; }
    void SetInCompositeReport(bool include) override { m_inCompositeReport = include ? 1 : 0; }
    bool GetNotes(CStringArray& lines) override;
    bool IsHidden() override { return !IsVisible(); }
    bool IsHighlighted() override { return m_highlighted != 0; }
    // A new heap copy of GetRef; the caller owns it.
    bool NewRef(CollectionRef*& ref) override;
    // The context menu and the commands of the job tree (BlobTree.cpp).
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void ToggleShow() override;
    // "Layer List" of the object's layers, then the view is redrawn.
    void ShowLayerInfo() override;
    // Fits the 3-D view to this item (view/navigation/).
    void CenterInView() override;
    void ToggleHighlight() override;
    // "Add Watch Window": an objects watch of the first live instrument on this object.
    void AddWatchWindow() override;
    void MakeFeatureCheck() override;
    void MakeSurface() override;
    // Asks (and logs the question), then removes the object through the object database.
    void Delete() override;
    // Opens the "Move Objects" / "Copy Objects" transform dialog on this object alone.
    void Move() override;
    void Copy() override;
    void EditAssociation() override;
    // Relocates the object to a collection the operator picks.
    void MoveToCollection() override;
    // Shows or hides every object of this class or a derived one, in every collection or only in this one.
    void ShowHideAllOfType(int& ownCollection, int& show) override;
    // "History for <kind>: <name>" over the object's history log.
    void ShowHistory() override;
    // After the base's properties: the object as the pick of a pending one-object or several-objects
    // step (view/selection/).
    int OnDoubleClick() override;
    // Kinds without a report table of their own: the title says so and the answer is false.
    bool GetReportTable(GReportTable& table) override;
    // The display vertices in order for a laser projector, an outline whose last edge ends where its
    // first begins closed by its first vertex again.
    int HasProjectionPoints() override;
    void GetProjectionPoints(BKWObArray<ProjectorPoints>& list) override;

    // Reference upkeep, called by the object database's broadcasts.
    virtual bool OnCollectionRemoved(const CollectionRef& removed);
    virtual bool OnInstrumentRemoved(const InstrumentRef& removed);
    virtual void OnBlobRemoved(const BlobRef& removed);
    virtual void OnMeasurementRemoved(const MeasurementRef& removed);
    virtual void OnTargetRemoved(const TargetRemoval& removed);
    virtual void OnTargetsSwapped(const TargetRef& first, const TargetIndex& second);
    virtual void OnBlobMoved(const BlobRef& from, const BlobRef& to);
    virtual void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    virtual bool RemapCollectionIndices(MergeHelper& tables);
    virtual void SetInstrumentAssociation(const InstrumentRef& instrument);

    // "collection::name"; requires the owner list.
    virtual CString GetFullName();
    virtual bool GetLocation(Vector& location);
    virtual void SetTransform(const Transform& transform);
    // Draws the display model in the view's shading mode; point groups and other classes that
    // keep no display model draw themselves.
    virtual void Draw(CTView* view);
    // A new geometry fit started from this object, for refits and fits against it; null for a
    // class without one. The caller deletes it.
    virtual GeomFit* CreateGeomFit();
    // Takes the shape of a fit; false when the fit has none or it does not suit the object.
    virtual bool ApplyGeomFit(GeomFit* fit);
    // The object's kind and name ("%s:  %s\n"), then "Notes:" and its note lines indented; false when
    // a line failed.
    // Kinds with more to say add it after these lines.
    virtual bool WriteTextReport(ReportWord& report);
    // The display vertex nearest to the window position in the current view, by squared pixel
    // distance, when one lies nearer than 1,000 pixels; squaredDistance is 1,000,000 when none does.
    virtual bool GetPickDistance(CPoint point, Vector& vertex, double& squaredDistance) const;
    virtual bool GetDirection(Vector& direction);
    // The direction in working-frame axes as its projected angles in degrees (XY plane from +X, YZ
    // plane from +Y, XZ plane from +Z); false for an object without a direction.
    bool GetProjectedAngles(Vector& angles);
    // The direction in working-frame axes in "Principle Projected Angles"; without a direction the
    // operator is told so and the answer is false.
    bool ShowProjectedAngles();
    virtual void ClearInstrumentAssociation();
    virtual void RestoreInstrumentAssociation();
    // Hands the CAD exporter the object's entities; base: 0, nothing exported.
    virtual int ExportToCAD(HwTSLibViaNlibExporter& exporter);
    virtual bool CreateFeatureCheck();
    // Appends every display vertex, named by its index; true when the array is not empty.
    virtual bool GetNamedPoints(NamedVectorArray& points);
    // Grows the box by every vertex mapped through the transform.
    virtual void GetBounds(const Transform& transform, Vector& minimum, Vector& maximum);
    // The distance of the two display vertices farthest apart; 1 without two such vertices.
    double GetVertexSpan() const;
    virtual bool IsSurface();
    virtual bool IsCurve();
    virtual bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal);
    virtual bool ProjectPointOnFace(const Vector& point, Vector& projected, Vector& normal, int& face);
    virtual bool CanCreateSurface();
    // Base: tells the operator that this kind makes no surface and returns false.
    virtual bool CreateSurface(const CString& name, Collection* target);
    // The projection of a probed point with its probe offset compensated.
    virtual bool ProjectPointWithOffset(const Vector& point, double offset, Vector& projected,
                                        Vector& offsetSurfacePoint, Vector& compensatedPoint, Vector& normal,
                                        double& distance, int& face);
    virtual CString GetTypeNameTranslated();
    virtual CString GetTypeName();
    virtual void SetHighlighted(bool highlighted);
    virtual bool FindFacesWithVertex(int vertex, CDWordArray& faces);
    virtual bool FindEdgesWithVertex(int vertex, CDWordArray& edges);

    // Move protocol: the motion is always applied to the placement saved by BeginMove.
    virtual void BeginMove();
    virtual void SetMoveReference(const Transform& reference);
    virtual void GetMoveReference(Transform& reference);
    virtual void MoveScaledFromOriginal(const Transform& motion, double scale, const Vector& centre);
    virtual void EndMove();
    virtual void CancelMove();
    // Tells the job that the object changed.
    virtual void NotifyChanged();

    // A copy of the object, not yet in a collection; null for a class that cannot copy itself.
    virtual Blob* Clone();
    // Copies the Blob part into another object.
    virtual void CopyBaseTo(Blob& target);
    virtual void OnColorScaleEdit();
    virtual void OnColorScaleUpdate();
    virtual void ReservedHook(void* argument);
    // Gives a pending default name, maps the display model into world coordinates and refreshes the
    // tree label. Object classes rebuild their model in their own coordinates first.
    virtual void UpdateGeometry();
    virtual void Scale(double factor);
    virtual void ScaleGeometry(double factor);
    virtual void OpenPropertiesDialog();
    // The argument's XY plane is the mirror plane; the base only announces a change.
    virtual void Mirror(const Transform& plane);
    virtual bool IsVisible() { return m_visible != 0; }
    virtual void SetVisible(bool visible, bool noLayerRefresh);
    // Drawn see-through; a display choice of the session, not stored with the job.
    bool IsTransparent() const { return m_transparent != 0; }
    void ToggleTransparency() { m_transparent = m_transparent ? 0 : 1; }
    virtual void BuildGraphics(const Transform& transform);
    virtual bool GetCenter(Vector& centre);

    // Identity and place in the job.
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CStringArray& GetNoteLines() { return m_notes; }
    const CStringArray& GetNoteLines() const { return m_notes; }
    ObjectColor& GetColor() { return m_color; }
    const ObjectColor& GetColor() const { return m_color; }
    LogWrapper& GetHistory() { return m_history; }
    // Keeps the object's one modeless property dialog; it closes the dialog with the object.
    ModelessDialogTracker& GetPropertiesTracker() { return m_propertiesTracker; }
    BlobLayerData& GetLayerData() { return m_layers; }
    WORD GetSourceIndex() const { return m_sourceIndex; }
    void SetSourceIndex(WORD index) { m_sourceIndex = index; }
    // The job's name of the object's CAD source; false, with the translated "Unknown Source", when the
    // job has no name at the index.
    bool GetSourceName(CString& name) const;
    // The object's CAD source is among those the job's view does not show.
    bool IsSourceHidden() const;
    CollectionBlobs* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionBlobs* list) { m_ownerList = list; }
    BlobIndex GetIndex() const { return m_index; }
    void SetIndex(const ArrayIndex& index) { m_index = index; }
    // Null while the object is in no collection.
    CTDoc* GetDoc() const;
    CollectionArray* GetDatabase() const;
    // Requires the owner list.
    BlobRef GetRef() const;
    // The object's kind name made unique among the objects of its class in its list.
    void AssignDefaultName();

    bool IsDefaultNamePending() const { return m_defaultNamePending != 0; }
    bool AreFacesShown() const { return m_facesShown != 0; }
    void SetFacesShown(bool shown) { m_facesShown = shown ? 1 : 0; }
    void ToggleFacesShown() { m_facesShown = m_facesShown ? 0 : 1; }
    bool IsDirectionArrowShown() const { return m_arrowShown != 0; }
    void SetDirectionArrowShown(bool shown) { m_arrowShown = shown ? 1 : 0; }

    // Placement.
    Transform GetTransform() const { return m_transform; }
    void CopyTransformTo(Transform& transform) const { transform = m_transform; }
    Vector GetTranslation() const { return m_transform.GetTranslation(); }
    void CopyTranslationTo(Vector& translation) const { translation = m_transform.GetTranslation(); }
    void SetTranslation(const Vector& translation) { m_transform.SetTranslation(translation); }
    void MoveFromOriginal(const Transform& motion) { MoveScaledFromOriginal(motion, 1.0, Vector()); }
    double GetMoveScale() const { return m_moveScale; }
    InstrumentRef GetInstrumentAssociation() const { return m_association; }

    // Probe-offset compensation of a point P against its projection Q with the surface normal N (or
    // none): the compensated point, the offset surface point and the signed distance.
    static void CompensateOffset(const Vector& point, const Vector& projected, const Vector* normal, double offset,
                                 Vector& compensatedPoint, Vector& offsetSurfacePoint, double& distance);
    double OffsetDistance(const Vector& point, const Vector& projected, const Vector& normal, double offset);
    bool DistanceFromPoint(const Vector& point, double offset, Vector& projected, double& distance);

    // Display model, in object coordinates while a class builds it and in world coordinates after
    // BuildGraphics.
    int AddVertex(const Vector& position, const Vector* attachment = nullptr);
    int AddVertexXYZ(double x, double y, double z) { return AddVertex(Vector(x, y, z)); }
    void AddEdge(int first, int second);
    void AddFace(const int* indices, int count);
    // Rotates the face until its first three vertices are apart, when it has such a start.
    void AddFaceIndices(BlobFace indices);
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);
    void ClearGraphics();
    void ComputeFaceNormals(bool average);
    // A new vertex at the vertex's position, with its own copy of the vertex's attachment.
    int DuplicateVertex(int index);
    // The vertex index at a position of a face; CInvalidArgException outside the face.
    int GetFaceVertex(int face, int position) const;
    void ReverseFace(int face);
    // Exchanges the positions (not the attachments) of first + k and last - k.
    void ReverseVertexRange(int first, int last);
    // (v[first + 2] - v[first + 1]) x (v[first] - v[first + 1]), not normalised.
    void GetVertexTripleNormal(int first, Vector& normal) const;
    // Appends the vertices first .. last mapped through the transform, attachments turned by its
    // rotation; returns the index of the last new vertex.
    int DuplicateVerticesTransformed(int first, int last, const Transform& transform);
    // first .. last are the last vertices: appends their copy through the transform and joins the two
    // rings with edges and quads, the closing quad from last back to first included. Returns the
    // index of the last new vertex.
    int SweepClosedProfile(int first, int last, const Transform& transform);
    // Joins the row first .. last to the row of as many vertices before it with edges and quads.
    void ConnectVertexRows(int first, int last);
    // Every vertex so far is one closed planar profile: bottom face (facing away from the direction),
    // one side quad per profile edge and the top face, with their edges.
    void ExtrudeProfile(const Vector& direction);
    // One shading byte per face: nonzero draws the face with its vertex normals.
    const CByteArray& GetSmoothFlags() const { return m_smoothFaces; }
    int GetVertexCount() const { return int(m_vertices.GetSize()); }
    const Vector& GetVertex(int index) const;
    int GetEdgeCount() const { return int(m_edges.size()); }
    const BlobEdge& GetEdge(int index) const { return m_edges.at(std::size_t(index)); }
    int GetFaceCount() const { return int(m_faces.size()); }
    const BlobFace& GetFace(int index) const { return m_faces.at(std::size_t(index)); }
    const Vector& GetFaceNormal(int index) const { return *m_faceNormals.GetAt(index); }

    // ---- Drawing and picking in the 3-D view (view/render/items/BlobDraw.cpp) ----
    // The same squared pixel distance, without the vertex.
    double GetScreenDistance(CPoint point) const;
    // ---- end of drawing and picking ----

protected:
    LogWrapper m_history;
    BlobLayerData m_layers;
    InstrumentRef m_association;
    InstrumentRef m_savedAssociation;
    WORD m_sourceIndex = 0;
    CStringArray m_notes;
    CString m_name;
    ObjectColor m_color;
    std::vector<BlobEdge> m_edges;
    CTypedPtrArray<CObArray, Bpoint*> m_vertices;
    std::vector<BlobFace> m_faces;
    CTypedPtrArray<CObArray, Vector*> m_faceNormals;
    BKWCByteArray m_smoothFaces;
    DWORD m_defaultNamePending = 1;
    BYTE m_facesShown = 1;
    BYTE m_arrowShown = 0;
    ModelessDialogTracker m_propertiesTracker;
    BYTE m_highlighted = 0;
    BYTE m_visible = 1;
    BYTE m_transparent = 0;
    int m_inCompositeReport = 1;
    CollectionBlobs* m_ownerList = nullptr;
    BlobIndex m_index;
    Transform m_transform;
    Transform m_savedTransform;
    double m_moveScale = 1.0;

private:
    // The collection whose object list holds the object; throws while it is in none.
    Collection& OwningCollection() const;
};
