#pragma once
// A vector group: an ordered list of named vectors (GVector), each with its base point, kept in
// world coordinates. Each vector is coloured by its signed length through the group's colour scale,
// whose options also hold the group's tolerance pair. The scale's value array holds one signed
// length per vector in list order and is kept in step with the list by every operation here.
#include "objects/Blob.h"
#include "objects/ColorObVX.h"
#include "objects/VectorContainerDisplayOpt.h"
#include "objects/VectorContainerGVectorArray.h"

#include <memory>
#include <vector>

class GReportTable;
class ReportHelperPointCompare;
class ReportOptionsABDelta;
class TextFileContainer;
class Wiggle;

class VectorContainer : public Blob
{
    DECLARE_SERIAL(VectorContainer)
public:
    static constexpr BYTE kVersion = 14;

    // The class defaults of the display options; the colour scale keeps its own defaults.
    VectorContainer();
    // The document's default display and colour options.
    explicit VectorContainer(CTDoc* document);
    ~VectorContainer() override;

    // The Blob record, then version 14 of the group's own (older versions are read too).
    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;

    // Copies the eleven display values, clears the hexagon rings, makes this group the owner of its
    // colour scale and resets the report labels.
    void SetDisplayOptions(const VectorContainerDisplayOpt& options);
    void GetDisplayOptions(VectorContainerDisplayOpt* options) const;

    // ---- The vector list ----
    // Takes the vector; returns its position.
    VectorIndex AddVector(GVector* vector);
    VectorIndex AddNamedVector(const CString& name, const Vector& base, const Vector& vector);
    VectorIndex AddVectorBetweenPoints(const CString& name, const Vector& start, const Vector& end, int direction);
    // Changes the first vector of the name in place (its colour value follows), else adds one.
    VectorIndex SetVectorBetweenPoints(const CString& name, const Vector& start, const Vector& end, int direction);
    // 0 for a position outside the list; otherwise the vector and its colour value go, and 1.
    int RemoveVector(const VectorIndex& index);
    void RemoveAllVectors();
    // Appends a copy of each of the other group's vectors.
    void CopyVectorsFrom(const VectorContainer& other);
    void ReverseAllVectors();
    double AddColorValue(const GVector* vector);
    void RebuildColorValues();
    // Above the upper or below the lower tolerance of the colour options; a value on a limit is inside.
    int IsOutOfTolerance(const GVector* vector) const;
    // The base point plus the vector times the magnification.
    Vector GetTip(const GVector* vector) const;
    double GetValueRms() const;
    double GetValueAbsMax() const;
    double GetValueAverage() const;

    // ---- IJK text files (objects/VectorContainerIJK.cpp) ----
    // Asks for an xyz,ijk file and appends its vectors, read in the current job's working frame; 1 when
    // a file was read, 0 when cancelled, not opened or damaged (then the group is unchanged).
    int ImportIJK();
    // A "GOTO/x,y,z,i,j,k" or "name,x,y,z,i,j,k" line (the line is consumed); 1 when accepted.
    static int ParseIJKLine(CString& line, Vector& point, Vector& vector, CString& name);

    // ---- Text lines (objects/VectorContainerTextLines.cpp) ----
    // One line per vector in list order, whatever its visibility and tolerance: "name, x, y, z,
    // dx, dy, dz, signed length", the base point in the working frame and the vector in its axes,
    // every number with the job's decimal places and two more.
    void WriteTextLines(TextFileContainer* lines) const;
    // ---- Excel workbook (reports/outputs/excel/VectorGroupWorkbook.cpp) ----
    // A heading row ("Name", "X1", "Y1", "Z1", " ", "X2", "Y2", "Z2", " ", "dx", "dy", "dz", " ",
    // "mag"), then row i + 1 for vector i: its name, start and end in the working frame, the vector in
    // the working frame's axes and its signed length; a vector the out-of-tolerance-only setting hides
    // leaves its row empty. Written beside the path and renamed over it once complete, so a failed
    // write leaves an earlier file; 1 when written, else 0 (with why, "<path>: <reason>", when asked).
    int ExportToExcel(const CString& path, CString* error = nullptr) const;
    // ---- Charts of the vectors (see VectorGroupChartData.h for the component codes) ----
    // The chart's data becomes one item per vector, labelled with the vector's name: the primary
    // component, then the auxiliary one when that is not kNoComponent (a primary of kNoComponent
    // counts as the signed length). With neither the chart is left without data and the result is
    // false.
    bool FillChartData(Wiggle& chart, int primary, int auxiliary) const;
    // "Chart Data Sets" started from the two codes; true, with both written back, after OK.
    static bool AskChartDataSets(int* primary, int* auxiliary);
    // 1 "X", 2 "Y", 3 "Z", 4 "Magnitude", anything else empty.
    static CString GetComponentName(int code);

    VectorContainerGVectorArray& GetVectors() { return *m_vectors; }
    const VectorContainerGVectorArray& GetVectors() const { return *m_vectors; }
    ColorObVX& GetColorScale() { return *m_colorScale; }
    const ColorObVX& GetColorScale() const { return *m_colorScale; }
    ReportOptionsABDelta& GetReportOptions() { return *m_reportOptions; }
    const Transform& GetMoveTransform() const { return m_moveTransform; }

    // ---- Operations of every object ----
    void AddWatchWindow() override;
    // The "Report Options" dialog on the group's report options; OK replaces them.
    void ShowReportOptions() override;
    bool HasReportTable() override { return true; }
    bool HasDetailReportTable() override { return true; }

    // ---- Reports (objects/VectorContainerReports.cpp) ----
    // The common lines, then a table of every vector's name, base point, vector and signed length in
    // the working frame (rows of vectors left out by the tolerance filter stay empty).
    bool WriteTextReport(ReportWord& report) override;
    // The comparison of every start and end that passes the filter, in the table's row limit.
    bool GetReportTable(GReportTable& table) override;
    // The summary of every vector, whatever the filter.
    bool GetDetailReportTable(GReportTable& table) override;
    // One entry per vector that passes the filter, up to the table's row limit (then marked
    // truncated); the magnitude checked against the colour scale's tolerance. Returns 1.
    int FillPointCompare(ReportHelperPointCompare& compare, GReportTable& table) const;
    // Out-of-tolerance only is off or the vector is out of tolerance.
    bool PassesToleranceFilter(const GVector& vector) const;
    int HasProjectionPoints() override { return m_vectors->GetCount() > 0; }
    // The base point and tip of every visible vector, with arrowheads when asked for.
    void GetProjectionPoints(BKWObArray<ProjectorPoints>& list) override;
    // A vector group has no location.
    bool GetLocation(Vector& location) override;
    void Draw(CTView* view) override;
    bool GetNamedPoints(NamedVectorArray& points) override;
    void GetBounds(const Transform& transform, Vector& minimum, Vector& maximum) override;
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    CString GetTypeName() override { return "Vector Group"; }
    void SetHighlighted(bool highlighted) override;
    void BeginMove() override;
    void MoveScaledFromOriginal(const Transform& motion, double scale, const Vector& centre) override;
    void EndMove() override;
    void CancelMove() override;
    Blob* Clone() override;
    void UpdateGeometry() override;
    void Scale(double factor) override;
    // "Vector Group Properties"; nothing more while it is open.
    void OpenPropertiesDialog() override;
    // The open property dialog shows or applies the colour scale's change.
    void OnColorScaleEdit() override;
    void OnColorScaleUpdate() override;
    // Reflects every vector through the XY plane of the frame.
    void Mirror(const Transform& frame) override;

private:
    void ReadVersioned(CArchive& ar);
    // The line arrow size factor of the job, or its default without one.
    double ArrowSizeFactor() const;

    // The fields in their order.
    std::unique_ptr<ReportOptionsABDelta> m_reportOptions;

public:
    // Display options (see VectorContainerDisplayOpt).
    int m_nRenderStyle = VectorContainerDisplayOpt::arrows;
    double m_dBlotchSize = 1.0;
    int m_bLegacyBlotches = 0;

private:
    std::unique_ptr<ColorObVX> m_colorScale;

public:
    bool m_bShowColorBar = false;
    bool m_bShowPercentages = true;
    bool m_bShowFractions = true;

private:
    std::unique_ptr<VectorContainerGVectorArray> m_vectors;
    Transform m_moveTransform;

public:
    int m_nVectorWidth = 1;
    int m_bOutOfToleranceOnly = 0;
    int m_bProjectorArrowheads = 1;
    int m_bIndicateValues = 0;

private:
    // The state a move starts from.
    std::vector<Vector> m_savedBases;
    std::vector<Vector> m_savedVectors;
    Transform m_savedMoveTransform;

public:
    double m_dMagnification = 100.0;
    // Column headings of the group's report.
    CString m_beginLabel;
    CString m_endLabel;
    CString m_deltaLabel;
    // Arrows end in hexagon rings instead of arrowhead lines; only an old record sets it.
    bool m_bHexagonRings = false;
    // The group is the result of an area profile check, which refuses such groups as input; stored in
    // the integer before the magnification, 0 in every other group, and read from version 14 on.
    bool m_bAreaProfileResult = false;

private:
    // The colour scale a move starts from.
    std::unique_ptr<ColorObVX> m_savedColorScale;
};
