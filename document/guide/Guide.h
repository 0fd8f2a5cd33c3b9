#pragma once
// The job's guide: runs a guided workflow in the guide bar over the 3-D view. Its workflow here is
// the six-point Quick Align: six points picked on the CAD surfaces are measured one by one, and after
// each the instruments and objects to move follow the fit of the measured points to the surfaces;
// the operator accepts the motion or closes the bar, which puts everything back. The guide is not
// stored with the job.
#include "document/DatabaseItem.h"
#include "fitting/DGuide.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"

#include <array>
#include <memory>

class CTDoc;
class GReportTable;
class PresetView;
class QuickAlign;
class SelectionWrapper;

class Guide : public DatabaseItem
{
public:
    // The workflows: 4 while the six surface points are picked, 5 while they are measured and
    // reviewed. The inspection workflows (1 to 3) are not run by this guide yet.
    enum Mode { kIdle = 0, kQuickAlignPicking = 4, kQuickAlign = 5 };
    static constexpr int kQuickAlignPoints = 6;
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

    void BeginQuickAlignPicking();
    // A cancelled selection ends the picking.
    void EndQuickAlignPicking();
    // Takes over the selection's instruments, objects and six picks and starts measuring; nothing
    // happens unless there is something to move and six faces, points and views.
    void StartQuickAlign(SelectionWrapper& selection);
    void ComputeQuickAlign(QuickAlign& solver);
    void RecomputeQuickAlign();
    // The page's HTML with its comments replaced by the measurements and the motion.
    CString FillQuickAlignPage(const CString& html);
    // The status the running plan step gets when the operator accepts: Successful, or Partial Success
    // when the step named objects that were not found. Closing without accepting always fails it.
    void SetAcceptedStatus(int status) { m_acceptedStatus = status; }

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

private:
    void ResetMotions();
    // Every instrument and object to move at the motion, from where it stood at the start.
    void MoveAll(const Transform& motion);
    void CancelMoves();
    void RefreshQuickAlign(bool applyView);
    void AcceptQuickAlign();
    void CloseWorkflow();
    bool LoadPage(int page, int height);
    // The view services of the 3-D view (view/GuideView.cpp).
    void ApplyView(const PresetView& view);
    void StartMeasurementPick();

    CTDoc& m_document;
    std::unique_ptr<DGuide> m_bar;
    DlgCallback m_callback;
    int m_mode = kIdle;
    std::unique_ptr<SelectionWrapper> m_selection;
    BKWObArray<TargetRef> m_pairs;
    int m_motionIndex = -1;
    std::array<Transform, kQuickAlignPoints + 1> m_motions;
    std::array<int, kQuickAlignPoints + 1> m_pending{};
    std::array<double, kQuickAlignPoints> m_deviations{};
    int m_accepted = 0;
    int m_acceptedStatus = 2;
    std::unique_ptr<PresetView> m_startView;
    int m_itemIndex = -1;
    int m_pointIndex = -1;
    VectorArray m_points;
};
