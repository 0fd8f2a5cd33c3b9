#pragma once
// The layout dialogs of a batch of callouts just added to a page: which labels and values they show
// and where their boxes sit against their anchors. "Apply", OK and the opening apply the settings;
// the opener deletes the callouts when the dialog is cancelled.
#include "olmarek/Vector.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Callout;
class CalloutPoint;
class CalloutPageView;

class DCalloutLayout : public CDialog
{
public:
    // The column of coordinate-system labels of the three row boxes.
    static const char* const kRowLabels[3][3];

    BOOL m_bCollection = 0;
    BOOL m_bGroup = 0;
    BOOL m_bItem = 1;
    BOOL m_bRow1 = 1, m_bRow2 = 1, m_bRow3 = 1;
    BOOL m_bMagnitude = 1;
    int m_nHorizontal = 20;
    int m_nVertical = 10;

    // Writes the settings into every callout of the batch and places its box; no current view:
    // nothing.
    void Apply();

protected:
    DCalloutLayout(UINT templateId, CalloutPageView& page, const CDWordArray& indices);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    // The kind's flags into one callout; false when the callout is of another kind.
    virtual bool WriteSettings(Callout& callout) const = 0;
    // The world point the box is placed against.
    virtual bool GetAnchor(const Callout& callout, Vector& anchor) const = 0;
    // The labeling and row flags of a point or comparison callout.
    void WritePointFlags(CalloutPoint& point) const;

private:
    CalloutPageView& m_page;
    CDWordArray m_indices;
};

// "Point Label Callouts": coordinates of the picked points, in a chosen coordinate system.
class DCalloutPointLabels : public DCalloutLayout
{
public:
    static constexpr UINT IDD = IDD_CALLOUT_POINT_LABELS;
    DCalloutPointLabels(CalloutPageView& page, const CDWordArray& indices);

    int m_nCoordinateSystem = 0;

protected:
    BOOL OnInitDialog() override;
    bool WriteSettings(Callout& callout) const override;
    bool GetAnchor(const Callout& callout, Vector& anchor) const override;

private:
    void OnCoordinateSystem(UINT id);
    void Relabel();
};

// "Point Comparison Callouts": the deviations of name-matched points of two groups.
class DCalloutGroupCompareLayout : public DCalloutLayout
{
public:
    static constexpr UINT IDD = IDD_CALLOUT_GROUP_COMPARE_LAYOUT;
    DCalloutGroupCompareLayout(CalloutPageView& page, const CDWordArray& indices);

protected:
    bool WriteSettings(Callout& callout) const override;
    // The midpoint of the two points.
    bool GetAnchor(const Callout& callout, Vector& anchor) const override;
};

// "Vector Callouts": the deviations of the picked vectors, placed against their base points.
class DCalloutVectorsLayout : public DCalloutLayout
{
public:
    static constexpr UINT IDD = IDD_CALLOUT_VECTORS_LAYOUT;
    DCalloutVectorsLayout(CalloutPageView& page, const CDWordArray& indices);

protected:
    bool WriteSettings(Callout& callout) const override;
    bool GetAnchor(const Callout& callout, Vector& anchor) const override;
};
