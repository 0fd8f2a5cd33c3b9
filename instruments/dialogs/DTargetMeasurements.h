#pragma once
// "Measurements" of one point: every measurement that contributes to it, switched on and off by its
// check box, edited, deleted, pointed at, with the columns the operator chose for this program run.
#include "objects/TargetRef.h"
#include "olmarek/ui/FancyList.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"
#include "res/resource.h"

#include <memory>

class CTDoc;
class DTargetMeasurements;
class Measurement;
class Target;

class DTargetMeasurementsFancyList : public FancyList
{
public:
    explicit DTargetMeasurementsFancyList(DTargetMeasurements& dialog) : m_dialog(dialog) {}
    void OnCheckChange(int item, BOOL checked) override;
    void OnRClick(CPoint screenPoint, int item, int column) override;

private:
    DTargetMeasurements& m_dialog;
};

class DTargetMeasurements : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TARGET_MEASUREMENTS;
    DTargetMeasurements(CTDoc& document, const TargetRef& point, CWnd* parent = nullptr);

    // Whether a measurement was switched, edited or deleted.
    bool IsChanged() const { return m_changed != 0; }
    // The list's check box of the measurement at this position of the point's list.
    void OnMeasurementSwitched(int item, BOOL checked);
    void OnProperties();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void FillList();
    // The measurement of the only selected row, or null.
    Measurement* SelectedMeasurement() const;
    void OnDelete();
    void OnPointAt();
    void OnApexAngles();
    void OnColumnSwitch();

    TargetRef m_target;
    Target& m_point;
    BYTE m_changed = 0;
    BYTE m_filling = 0;
    std::unique_ptr<DTargetMeasurementsFancyList> m_list;
    CStatic m_rmsLabel;
    // The job the point belongs to.
    CTDoc& m_document;
};
