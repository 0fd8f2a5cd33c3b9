#pragma once
// A live read-out of an instrument, base of every watch kind: a small window of large text boxes
// that shows, with every reading, the live point (or, in the kinds, its deviation from something)
// in the reporting frame, in Cartesian, cylindrical or spherical form. Only the settings are
// stored: the record serves the templates of watch configurations and the copying of items.
#include "instruments/WatchWrapper.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "olmarek/packets/MPResult.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "reports/TextBoxData.h"
#include "olmarek/BKWObArray.h"

#include <memory>
#include <vector>

class BlobRef;
class CollectionRef;
class CTDoc;
class Instrument;
class MergeHelper;

class WatchItem : public CObject
{
    DECLARE_SERIAL(WatchItem)
public:
    enum CoordinateMode { cartesian = 0, cylindrical = 1, spherical = 2 };

    WatchItem();
    WatchItem(const WatchItem&) = delete;
    WatchItem& operator=(const WatchItem&) = delete;
    ~WatchItem() override = default;

    // Version byte 0, coordinate mode, tolerance, tolerance switch; each kind appends its part.
    void Serialize(CArchive& ar) override;

    // ---- Watch item slots, in this order ----
    // Base: "Projection options not available for this type of watch window."
    virtual void EditProjectionOptions();
    // Job notices. A removed reporting frame closes the window; true when it did.
    virtual bool OnReportingFrameRemoved(const CollectionRef& removed);
    virtual bool OnReportingFrameObjectRemoved(const BlobRef& removed);
    // Base: false.
    virtual bool RefersTo(const CollectionRef&) const { return false; }
    virtual void RedirectReportingFrame(const BlobRef& from, const BlobRef& to);
    virtual void ConvertReferences(MergeHelper& tables);
    // Refreshes when the changed object is the reporting frame (the working frame included).
    virtual void OnObjectChanged(const BlobRef& changed);
    // The arrow the view draws for the item while its window is open: from the tail towards the
    // head, with the tolerance states of magnitude, X, Y and Z (-1 no limit, 1 within, 0 out).
    // Base: no arrow, every state -1.
    virtual bool GetArrow(Vector& tail, Vector& head, int states[4]) const;
    // The open window's title: "[FoR] " while a frame is chosen, the name, then the suffix.
    virtual void UpdateTitle();
    virtual void SetTitleSuffix(const CString& suffix) { m_strTitleSuffix = suffix; }
    // Opens the window titled with the name and the suffix.
    virtual void OpenWindow();
    virtual void CloseWindow() { m_window.Close(); }
    // The layout of the kind's window; base: three rows of a label and a value.
    virtual void SetupColumns();
    // Base: nothing.
    virtual void ReservedHook(int) {}
    // The instrument's live point and offsets.
    virtual void TakeLiveReading(const Instrument& instrument);
    // One right-aligned box holding all the lines.
    virtual void SetTextBoxes(const CStringArray& lines);
    // Base: the live point in the reporting frame.
    virtual void Refresh();
    // The difference a - b with the distance ("d", negated when asked) judged by the tolerance.
    virtual void RefreshForPoints(const Vector& a, const Vector& b, bool negate);
    virtual void RefreshForValue(double value);
    // Asks "Tolerance? (0 for none)"; 0 switches the tolerance off.
    virtual void EditTolerance();
    // ---- end of watch item slots ----
    // The transform in the reporting frame: its translation (X, Y, Z and d), its fixed-axis rotation
    // angles (Rx, Ry, Rz) and its angle about its rotation axis (Theta); nothing is judged.
    void RefreshForTransform(const Transform& transform);

    // The title as the window shows it.
    CString GetTitle() const;
    WatchWrapper& GetWindow() { return m_window; }
    CTDoc* GetDocument() const { return m_pDoc; }
    void SetDocument(CTDoc* document) { m_pDoc = document; }

protected:
    // The version byte 0 that each kind writes for its own part; read and not used.
    static void SerializeKindVersion(CArchive& ar);
    // "% 10.*f" with the job's watch precision, after rounding noise is removed.
    CString Format(double value) const;
    // A right-aligned label box followed by its value box.
    void AddRow(BKWObArray<TextBoxData>& boxes, const char* label, double value) const;
    // Hands the boxes to the open window and repaints it.
    void Show(const BKWObArray<TextBoxData>& boxes);
    Vector ToReportingFrame(const Vector& world) const;

    // The fields, in this order.
public:
    // Posted with status 2 when the window closes, for a plan step that waits on it.
    MPResult m_result;

protected:
    WatchWrapper m_window;
    CTDoc* m_pDoc = nullptr;

public:
    CString m_strName;
    double m_dTolerance = 0.0;
    BOOL m_bToleranceOn = 0;
    int m_bOutOfTolerance = 1;
    Vector m_livePoint;
    double m_dLivePlanarOffset = 0.0;
    double m_dLiveRadialOffset = 0.0;
    int m_nCoordinateMode = cartesian;
    // The working frame or the frame the operator chose; owned.
    std::unique_ptr<FrameOfReferenceWrapper> m_reportingFrame;
    CString m_strTitleSuffix;
};
