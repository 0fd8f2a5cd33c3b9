#pragma once
// A named coordinate frame of a job: an origin and three axes, held as the object's placement (the
// translation is the origin, the rotation columns are the X, Y and Z axes). A frame may be
// left-handed: its placement stays right-handed and the flag says how it is drawn, named and used
// as the working frame.
#include "objects/Blob.h"
#include "reports/ReportOptionsFrame.h"

#include <memory>

class Frame : public Blob
{
    DECLARE_SERIAL(Frame)
public:
    // Version of the frame's record in the job file.
    static constexpr BYTE kVersion = 3;

    Frame() = default;

    // The object record, then version, the left-handed flag and the report options.
    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;

    // ---- Job tree (FrameTree.cpp) ----
    // The name, followed by the translated " (Left-Handed)" when left-handed.
    CString GetTreeLabel();
    void UpdateTreeLabel() override;
    int InsertIntoTree(HTREEITEM parent) override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // The open property dialog shows the frame again.
    void RefreshTreeChildren() override;
    // The modeless property dialog, unless it is open already.
    void OpenPropertiesDialog() override;
    // "Make Working Frame": the frame becomes the working frame and the view is redrawn.
    void MakeActive() override;
    // Highlighted by its own flag, and always while it is the working frame.
    bool IsHighlighted() override;
    // ---- end of job tree ----

    // ---- Report (FrameReport.cpp) ----
    bool HasReportTable() override { return true; }
    // The placement in the working frame: translation, then the rows the report options ask for.
    bool GetReportTable(GReportTable& table) override;
    // ---- end of report ----

    // The object's full name, followed by the translated " (Left-Handed)" when left-handed.
    CString GetFullName() override;
    CString GetTypeName() override { return "Frame"; }
    // The Z axis.
    bool GetDirection(Vector& direction) override;
    // The origin.
    bool GetCenter(Vector& centre) override;
    // Nothing projects onto a frame.
    bool ProjectPoint(const Vector&, Vector&, Vector&) override { return false; }
    void ReservedHook(void*) override {}
    void SetMoveReference(const Transform& reference) override { m_moveReference = reference; }
    void GetMoveReference(Transform& reference) override { reference = m_moveReference; }
    // The working frame follows the frame when it is moved.
    void MoveScaledFromOriginal(const Transform& motion, double scale, const Vector& centre) override;
    // Handedness and report options are copied; the move reference is not.
    Blob* Clone() override;
    // The origin and three axis ends in frame coordinates, joined by the edges X, Y, Z in that order;
    // the axes are as long as the job's frame axes (1 without a job), Y reversed when left-handed.
    void UpdateGeometry() override;

    bool IsLeftHanded() const { return m_leftHanded != 0; }
    void SetLeftHanded(bool leftHanded) { m_leftHanded = leftHanded ? 1 : 0; }
    ReportOptionsFrame& GetReportOptions() { return *m_reportOptions; }
    // The tree command "Report Options": the options' dialog on this item's options.
    void ShowReportOptions() override { m_reportOptions->ShowDialog(); }
    // Whether the job's working-frame reference designates this frame.
    bool IsWorkingFrame() const;

    // A placement at the origin whose Z axis is the direction and whose X axis points toward the point,
    // projected into the plane normal to Z.
    static void MakeClockedTransform(const Vector& direction, const Vector& origin, const Vector& point,
                                     Transform& transform);

private:
    BYTE m_leftHanded = 0;
    // Made with the frame: a copy of the program-wide frame report defaults.
    std::unique_ptr<ReportOptionsFrame> m_reportOptions = std::make_unique<ReportOptionsFrame>();
    // Handed over by the move and copy commands; not stored.
    Transform m_moveReference;
};
