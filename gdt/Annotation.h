#pragma once
// Base of every annotation item of a collection: name, placement, leader, texts, tolerance data,
// datum references, associated objects and CAD faces, display flags. The kinds decide how they are
// drawn and what check they make; the base draws the faces it stands for and its leader.
#include "document/database/AnnotationIndex.h"
#include "document/database/DatabaseItem.h"
#include "objects/CadFace.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"
#include "platform/core/Arrays.h"

#include <memory>
#include <vector>

class AnnotationRef;
class BlobRef;
class CollectionAnnotations;
class CTDoc;
class CTView;
class DatumBucket;
class GDTFeatureBase;
class GDTFeatureCylinder;
class GDTFeaturePlane;
class MCM;
class MergeHelper;

class Annotation : public DatabaseItem
{
    DECLARE_SERIAL(Annotation)
public:
    static constexpr BYTE kVersion = 12;

    Annotation();
    Annotation(const Annotation&) = delete;
    // Copies the stored data; leader, attach and outline points, owner and index stay.
    Annotation& operator=(const Annotation& other);
    ~Annotation() override;

    // ---- The annotation kinds' operations, in their table order ----
    virtual int GetAnnotationType() const { return 0; }
    virtual CString GetTypeName() const;
    virtual bool HasProperties() { return false; }
    virtual bool CanMakeFeatureCheck() { return false; }
    // Builds the check or datum the annotation describes and adds it to the job; the reason on failure.
    virtual bool CreateFeatureCheck(CString& message);
    // The highlighted CAD faces; the kinds draw their label and leader first (bodies in view/render/items).
    virtual void Draw(CTView* view);
    virtual void ScaleLengths(const double& factor);
    // The leader list handed to the GD&T editors, the free end last; mode is always 1.
    virtual void GetLeaderPoints(VectorArray& out, int& mode) const;
    virtual bool IsShown() const { return m_shown != 0; }
    virtual void SetShown(bool shown) { m_shown = shown ? 1 : 0; }
    virtual int RemapReferencesForMerge(MergeHelper& tables);
    virtual bool OnCollectionRemoved(const CollectionRef& removed);
    virtual bool OnObjectRemoved(const BlobRef& removed);
    virtual int ReplaceObjectReference(const BlobRef& from, const BlobRef& to);
    // An annotation behind the removed one in the same collection moves down; true when it was this one.
    virtual bool IsSameAnnotation(const AnnotationRef& removed);
    // The annotation's node, last under the folder's, once the job tree exists and it has none.
    virtual void InsertTreeItem(HTREEITEM parent);
    virtual void SetActive(bool active) { m_active = active ? 1 : 0; }
    virtual bool IsActive() const { return m_active != 0; }
    // While shown, widens the box by the outline points mapped through the transform.
    virtual void GetExtents(const Transform& transform, Vector& minimum, Vector& maximum);
    // The base fields; the version read (12 when storing).
    virtual BYTE SerializeAnnotation(CArchive& ar);
    virtual void DrawLeader(CTView* view);
    // Completes a leader of one point with the attach point nearest to it (or the label origin).
    virtual void UpdatePlacement();
    virtual COLORREF GetDisplayColor() const;

    // ---- Drawing ----
    // Appends the label origin, at which the view picks the annotation.
    bool GetPickPoints(VectorArray& out);
    // Stacked lines in the placement frame at the scale; the block's height and widest line.
    void DrawTextLines(CTView* view, const CStringArray& lines, const double& scale, double& height,
                       double& width) const;
    // A rectangle in the plane z = 0 from (x, -yOffset), height up and width right.
    static void DrawBox(const double& height, const double& width, const double& yOffset, const double& x,
                        double& right, double& top, double& bottom);
    // True when the annotation is drawn active: active, or the job tree's current item.
    bool IsDrawnActive() const;
    // Multiplies the placement into the matrix and draws flat, unlit and two-sided; call under a GLStateSaver.
    void ApplyLabelDrawing() const;

    // ---- Placement ----
    // The first leader point, else the centre of the first face's vertices, else the origin.
    Vector GetAnchorPoint() const;
    // The leader point nearest to any attach point; null when either list is empty.
    const Vector* FindNearestLeaderPoint() const;
    // Keeps the label's attach points and the box around them, both mapped by the placement.
    void StoreAttachPoints(const VectorArray& attach);

    // ---- Features from the CAD faces (AnnotationFeatures.cpp) ----
    // Appends one feature per plane or cylinder face (coplanar and coaxial ones merged) and one
    // surface feature over the other faces; true when out is not empty. False, with the features
    // made so far left in out, when a planar face's plane cannot be computed.
    bool CreateFeaturesFromFaces(BKWObArray<GDTFeatureBase>& out) const;
    static bool IsPlanarFace(const CadFace& face);
    // A cylinder, a surface of extrusion or another surface of revolution; cones are not.
    static bool IsCylindricalFace(const CadFace& face);
    // The merge tests, with the face tolerance of the current job.
    static bool IsSameCylinder(const GDTFeatureCylinder& a, const GDTFeatureCylinder& b);
    static bool IsSamePlane(const GDTFeaturePlane& a, const GDTFeaturePlane& b);

    // ---- Storage and job tree ----
    void Serialize(CArchive& ar) override;
    void UpdateTreeLabel() override;
    // Takes the other annotation's job tree node, which then designates this one; the other keeps none.
    void TakeOverTreeNode(Annotation& previous);
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void ShowProperties() override;
    void ToggleShow() override;
    void MakeFeatureCheck() override;
    void ToggleHighlight() override;
    void Delete() override;
    int OnDoubleClick() override;
    void MoveToCollection() override;
    void Rename() override;
    bool IsHidden() override { return !IsShown(); }
    bool IsHighlighted() override { return m_active != 0; }
    void OnTreeSelect() override;

    // ---- Identity and fields ----
    AnnotationRef GetAnnotationRef() const;
    void GetAnnotationRef(AnnotationRef& ref) const;
    CString GetAnnotationName() const { return m_name; }
    void SetAnnotationName(const CString& name) { m_name = name; }
    // "collection::name".
    CString GetQualifiedName() const;
    CollectionAnnotations* GetCollectionAnnotations() const { return m_ownerList; }
    void SetCollectionAnnotations(CollectionAnnotations* list) { m_ownerList = list; }
    AnnotationIndex GetIndex() const { return m_index; }
    void SetIndex(const AnnotationIndex& index) { m_index = index; }
    // The document of the owning collection; null while the annotation is in no job.
    CTDoc* GetOwnerDocument() const;
    // The owner's job, or the current one for an annotation of no job.
    CTDoc* GetJobDocument() const;

    // The faces of faceIds with, per face, 0 when it bounds the model's outside region, else 1.
    bool GetFaces(std::vector<CadFace>& faces, CWordArray& words) const;

    // ---- Text services ----
    // The characteristic's symbol in the GD&T symbol font, " x ", or the own-check symbol.
    static CString GetSymbolText(const Annotation& annotation, const int* typeOverride = nullptr);
    // " x" with the modifier's symbol; false for no modifier.
    static bool GetMaterialConditionText(const int& code, CString& out);
    // The first material modifier character: 1 MMC, 2 LMC, 4 RFS; 0 none.
    static int ParseMaterialCondition(const CString& text);
    // Zone shape of the modifier text: 1 diameter, 4 spherical diameter, 0 none.
    int GetZoneType() const;
    bool GetModifierCode(MCM& out) const;

    double m_toleranceValue = 0.0;
    CString m_modifierText;
    BYTE m_diameterSymbol = 0;
    LONG m_zoneSymbol2 = 0;
    LONG m_materialCondition = 0;
    std::unique_ptr<DatumBucket> m_datumBucket;
    CString m_primaryDatum, m_secondaryDatum, m_tertiaryDatum;
    LONG m_spareCodes[3] = {0, 0, 0};
    CString m_valueText = "0.0";
    CString m_textAbove, m_textBelow;
    CString m_prefixText, m_suffixText;
    CStringArray m_textLines;
    LONG m_anchorPointType = -1;
    VectorArray m_attachPoints;
    VectorArray m_outlinePoints;
    CString m_spareText;
    BYTE m_spareFlag = 0;
    CString m_measurementProfileName;
    LONG m_holeFlag = 1;
    Transform m_placement;
    Transform m_placement2;
    VectorArray m_leaderPoints;
    LONG m_inPropertyEditor = 0;
    BKWObArray<BlobRef> m_associatedObjects;

protected:
    LONG m_shown = 1;
    CString m_name;
    CollectionAnnotations* m_ownerList = nullptr;
    AnnotationIndex m_index;

public:
    double m_textHeight = 12.0;
    CDWordArray m_faceIds;

protected:
    BYTE m_active = 0;

public:
    LONG m_frameStyle = 0;

protected:
    // Ends the leader at the attach point nearest its first point, or at the label origin when none.
    void AppendNearestAttachPoint();
};
