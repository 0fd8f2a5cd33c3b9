#pragma once
// A complete feature control frame: the characteristic symbol, the tolerance compartment and up to
// three datum compartments in one row per child annotation. It owns its rows, draws the frame with
// its leader and turns itself into the feature check it describes.
#include "gdt/Annotation.h"

class FeatureCheckBase;

class AnnotationGDTComposite : public Annotation
{
    DECLARE_SERIAL(AnnotationGDTComposite)
public:
    // Rows' text heights are in font units, the check editor's in drawn units.
    static constexpr double kRowHeightScale = 28.57143;

    AnnotationGDTComposite();
    ~AnnotationGDTComposite() override;

    // The base record, then class version 1, the children and the anchor points (version 1 on).
    void Serialize(CArchive& ar) override;
    int GetAnnotationType() const override { return 1001; }
    // The first row's type name.
    CString GetTypeName() const override;
    bool HasProperties() override { return true; }
    bool CanMakeFeatureCheck() override { return true; }
    // Builds the check of the first row's class (AnnotationGDTCompositeCheck.cpp).
    bool CreateFeatureCheck(CString& message) override;
    // Opens the GD&T check editor on the check built from the frame (AnnotationEditing.cpp).
    void ShowProperties() override;
    void Draw(CTView* view) override;
    void ScaleLengths(const double& factor) override;
    // A points-to-objects frame hands no leader (mode 0).
    void GetLeaderPoints(VectorArray& out, int& mode) const override;
    void DrawLeader(CTView* view) override;
    // With associated objects: one leader line per object, from its anchor point to the outline
    // corner nearest to all of them.
    void UpdatePlacement() override;

    // ---- Frame texts ----
    // The tolerance compartment of a row: diameter, value and material condition.
    bool GetToleranceText(unsigned long row, CString& text) const;
    // Datum compartment 0, 1 or 2 of a row; false when it is empty.
    bool GetDatumText(unsigned long row, int compartment, CString& text) const;
    bool GetTextAbove(CString& text) const;
    bool GetTextBelow(CString& text) const;
    // Whether the second row repeats the first row's primary, secondary and tertiary datum; false
    // with fewer than two rows.
    bool GetLowerTierDatumFlags(bool flags[3]) const;

    // ---- Drawing pieces (bodies in view/render/items) ----
    void DrawSymbolCompartment(CTView* view, double& right, double& top, double& bottom);
    void GetToleranceWidth(CTView* view, double& width) const;
    void GetDatumWidth(CTView* view, int compartment, double& width) const;

    BKWObArray<Annotation>& GetChildren() { return m_children; }
    const BKWObArray<Annotation>& GetChildren() const { return m_children; }
    BKWObArray<Vector>& GetAnchorPoints() { return m_anchorPoints; }
    // The check the last CreateFeatureCheck built in the property editor. The composite neither
    // owns nor stores it: the check editor it is handed to disposes of it.
    FeatureCheckBase* GetEditCheck() const { return m_editCheck; }
    double GetScale() const { return m_scale; }
    double GetMargin() const { return m_margin; }

private:
    BKWObArray<Annotation> m_children;
    FeatureCheckBase* m_editCheck = nullptr;
    double m_scale = 1.0;
    double m_margin = 0.0;
    BKWObArray<Vector> m_anchorPoints;
};
