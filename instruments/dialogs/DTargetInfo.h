#pragma once
// "Target Information" ("Point Information" for a point not computed from measurements): one point's
// collection, group and name, its working-frame position, uncertainty, notes, targeting offsets and
// auxiliary data. "Edit Values" moves the point; OK keeps the notes and offsets.
#include "objects/TargetRef.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/FancyList.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;
class Target;

class DTargetInfo : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TARGET_INFO;
    // Notes lines are read with this limit.
    static constexpr int kNoteLineLimit = 100;
    // The auxiliary-data rows: name, value and units of each entry.
    class AuxDataFancyList : public FancyList
    {
    };

    explicit DTargetInfo(CTDoc& document, CWnd* parent = nullptr);

    void SetTarget(const TargetRef& point) { m_target = point; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    Target& GetTarget() const;
    void ShowPosition();
    void UpdateState();
    void OnEditValues();
    void OnCompute();
    void OnTolerance();
    void OnApplyOffsets();
    void OnMeasurementDetails();

    CTDoc& m_document;
    TargetRef m_target;
    CString m_strNotes;
    double m_planarOffset = 0.0, m_radialOffset = 0.0;
    double m_startPlanar = 0.0, m_startRadial = 0.0;
    CForceFitStatic m_collectionLabel, m_groupLabel, m_pointLabel;
    AuxDataFancyList m_auxData;
    bool m_auxDataHidden = false;
};
