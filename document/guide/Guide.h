#pragma once
// The job's guide: runs a guided workflow in the guide bar over the 3-D view. The inspection
// workflows take the operator through datums and feature checks, one step per datum or per feature
// of a check: designing their nominal points and views, rehearsing with simulated measurements, and
// measuring them with an instrument. The six-point Quick Align measures six points picked on the CAD
// surfaces one by one, and after each the instruments and objects to move follow the fit of the
// measured points to the surfaces; the operator accepts the motion or closes the bar, which puts
// everything back. The guide is not stored with the job.
#include "document/database/DatabaseItem.h"
#include "fitting/DGuide.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/RandomDataGenerator.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"
#include "platform/core/Arrays.h"

#include <array>
#include <memory>
#include <vector>

class CTDoc;
struct GLUquadric;
class GReportTable;
class Instrument;
class InspectionItem;
class PointBucket;
class PresetView;
class QuickAlign;
class SelectionWrapper;

class Guide : public DatabaseItem
{
public:
    // The workflows: inspection design, rehearsal and guided run; 4 while the six Quick Align surface
    // points are picked, 5 while they are measured and reviewed.
    enum Mode { kIdle = 0, kDesign = 1, kRehearsal = 2, kInspection = 3, kQuickAlignPicking = 4, kQuickAlign = 5 };
    static constexpr int kQuickAlignPoints = 6;
    // The inspection pages and their heights in pixels.
    static constexpr int kDesignPage = 896;
    static constexpr int kDesignPageHeight = 165;
    static constexpr int kRehearsalPage = 897;
    static constexpr int kRehearsalPageHeight = 160;
    static constexpr int kInspectionPage = 898;
    static constexpr int kInspectionPageHeight = 55;
    // The Quick Align results page and its height in pixels.
    static constexpr int kQuickAlignPage = 895;
    static constexpr int kQuickAlignPageHeight = 225;

    explicit Guide(CTDoc& document);
    ~Guide() override;
    Guide(const Guide&) = delete;
    Guide& operator=(const Guide&) = delete;

    // Back to idle without asking; a shown bar is closed.
    void Reset();
    void PositionBar();
    // The 3-D view at the start of a Quick Align to CAD, shown again for the review.
    void SaveStartView();
    // The markers of the running workflow, drawn with the 3-D view's scene.
    void Draw();

    // The inspection workflows over datums and feature checks, in the order given; an empty list
    // starts nothing. Starting one while another runs replaces it.
    void DesignInspection(const std::vector<DatabaseItem*>& items);
    void RehearseInspection(const std::vector<DatabaseItem*>& items);
    void RunInspection(const std::vector<DatabaseItem*>& items);
    // The workflow of the mode (design, rehearsal or guided run) for the items.
    void StartInspectionWorkflow(int mode, const std::vector<DatabaseItem*>& items);
    // Whether a double click on a CAD surface creates a point (design with point creation ticked, or
    // rehearsal), and the point created there.
    bool WantsDoubleClick();
    void OnViewDoubleClick(const Vector& surfacePoint);

    // An item about to leave the job leaves the running inspection; the last one closes the bar.
    void OnItemDeleting(DatabaseItem* item);

    // The page read back into the guide and the current item.
    void SaveDesignOptions();
    void SaveRehearsalOptions();
    void SaveInspectionOptions();
    // The item to go to when measured items are skipped (from the current one, in the direction);
    // -1 when skipping is off or every item is measured.
    int FindUnmeasuredItem(bool forward);

    void BeginQuickAlignPicking();
    // A cancelled selection ends the picking.
    void EndQuickAlignPicking();
    // ESC in the view: the guide no longer waits for a selection.
    void CancelSelectionWait();
    // Takes over the selection's instruments, objects and six picks and starts measuring; nothing
    // happens unless there is something to move and six faces, points and views.
    void StartQuickAlign(SelectionWrapper& selection);
    void ComputeQuickAlign(QuickAlign& solver);
    void RecomputeQuickAlign();
    // The page's HTML with its comments replaced by the measurements and the motion, as the solver's
    // computation left them in the guide.
    CString FillQuickAlignPage(const CString& html, const QuickAlign& solver);
    void RefreshPage(bool applyView);
    // A measurement of the point was stored: in the measuring phase it pairs with the current
    // surface point.
    void OnTargetMeasured(const TargetRef& point);
    void OnMeasurementPicked(const TargetRef& point);

    bool HasReportTable() override;
    bool GetReportTable(GReportTable& table) override;
    bool HasDetailReportTable() override;
    bool GetDetailReportTable(GReportTable& table) override;

    // The bar's events.
    class DlgCallback : public DGuide::Callback
    {
    public:
        explicit DlgCallback(Guide& guide) : m_guide(guide) {}
        void OnPreviousStep() override;
        void OnNextStep() override;
        void OnPreviousSubStep() override { OnPreviousPoint(); }
        void OnNextSubStep() override { OnNextPoint(); }
        void OnPreviousPoint();
        void OnNextPoint();
        void OnButton1() override;
        void OnButton2() override;
        void OnButton3() override;
        void OnButton4() override {}
        void CanClose(int& allow) override;
        void OnClose() override;

    private:
        Guide& m_guide;
    };

    int GetMode() const { return m_mode; }
    const std::vector<DatabaseItem*>& GetItems() const { return m_items; }
    PointBucket& GetWorkingBucket() { return *m_workingBucket; }
    double GetNoiseMagnitude() const { return m_noiseMagnitude; }
    bool GetSkipMeasured() const { return m_skipMeasured != 0; }
    const CStringArray& GetGroupNames() const { return m_groupNames; }
    const CStringArray& GetFirstPointNames() const { return m_firstPointNames; }
    int GetItemIndex() const { return m_itemIndex; }
    int GetPointIndex() const { return m_pointIndex; }
    int GetPairCount() const { return int(m_pairs.GetSize()); }
    const TargetRef& GetPair(int i) const { return *m_pairs.GetAt(static_cast<unsigned long>(i)); }
    double GetDeviation(int i) const { return m_deviations[size_t(i)]; }
    // The cumulative motion that the instruments and objects stand at.
    const Transform& GetCurrentMotion() const;
    bool IsAccepted() const { return m_accepted != 0; }
    DGuide& GetBar() { return *m_bar; }
    DlgCallback& GetCallback() { return m_callback; }
    SelectionWrapper& GetQuickAlignSelection() { return *m_selection; }
    const VectorArray& GetPointList() const { return m_points; }
    // The disks of the markers are drawn with it; made at the first draw, freed with the guide.
    GLUquadric* GetQuadric() const { return m_quadric; }

private:
    void ResetMotions();
    // Every instrument and object to move at the motion, from where it stood at the start.
    void MoveAll(const Transform& motion);
    void CancelMoves();
    void RefreshQuickAlign(bool applyView);
    void AcceptQuickAlign();
    void CloseWorkflow();
    // The Quick Align page is filled after the solver's computation.
    bool LoadPage(int page, int height, const QuickAlign* solver = nullptr);
    // The start common to the inspection workflows; false for an empty list.
    bool StartInspection(int mode, const std::vector<DatabaseItem*>& items);
    // Binds the bar, refreshes it with the view applied and shows it.
    void ShowInspectionBar();
    void MakeItemNames();
    bool HasCurrentItem() const { return m_itemIndex >= 0 && m_itemIndex < int(m_items.size()); }
    InspectionItem CurrentItem() const;
    void RefreshInspection(bool applyView);
    void ShowInspectionArrows(const InspectionItem& current);
    // The nominal points of the current item's current feature become the point list.
    void FillPointList();
    bool HasNextStep() const;
    void StepTo(bool forward);
    void MovePoint(int step);
    // The advance after a measured or simulated point: the next point, else the next step.
    void AdvanceAfterPoint();
    void SavePageOptions();
    // The rehearsal page's noise magnitude; a text that is not a finite number gives 0.
    double ReadNoiseMagnitude();
    void ClearNominalPoints();
    // "(n Nom. Pts.)": the working bucket's point count on the design page.
    void ShowNominalPointCount();
    // The guided run: the instrument trapping into an item, the trap handed to a new step, the
    // measurement profile and the automatic measurement of one point.
    Instrument* FindTrappingInstrument(const DatabaseItem* item) const;
    void EnterInspectionStep(DatabaseItem* oldItem, DatabaseItem* newItem);
    void SendMeasurementProfile(const InspectionItem& item);
    void MeasureAutomatically(int point);
    // The markers of the inspection workflows (view/render/items/GuideDraw.cpp).
    void DrawInspectionMarkers();
    // The view services of the 3-D view (view/GuideView.cpp).
    void ApplyView(const PresetView& view);
    bool CaptureView(PresetView& view);
    void StartMeasurementPick();

    CTDoc& m_document;
    std::unique_ptr<DGuide> m_bar;
    DlgCallback m_callback;
    int m_mode = kIdle;
    std::vector<DatabaseItem*> m_items;
    std::unique_ptr<SelectionWrapper> m_selection;
    BKWObArray<TargetRef> m_pairs;
    int m_motionIndex = -1;
    std::array<Transform, kQuickAlignPoints + 1> m_motions;
    std::array<int, kQuickAlignPoints + 1> m_pending{};
    std::array<double, kQuickAlignPoints> m_deviations{};
    int m_accepted = 0;
    std::unique_ptr<PresetView> m_startView;
    int m_itemIndex = -1;
    int m_pointIndex = -1;
    GLUquadric* m_quadric = nullptr;
    VectorArray m_points;
    std::unique_ptr<PointBucket> m_workingBucket;
    int m_saveView = 0;
    int m_createPoints = 0;
    int m_skipMeasured = 0;
    CStringArray m_groupNames;
    CStringArray m_firstPointNames;
    double m_noiseMagnitude = 0.0;
    RandomDataGenerator m_random{std::uint64_t(-1)};
    // While an automatic measurement waits, the point that the advance asks to measure next.
    bool m_autoMeasuring = false;
    int m_queuedAutoPoint = -1;
};
