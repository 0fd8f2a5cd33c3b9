#pragma once
// "Target Information" ("Point Information" for a point not computed from measurements): one point's
// collection, group and name, its working-frame position, uncertainty, notes, targeting offsets and
// auxiliary data. "Edit Values" moves the point; OK keeps the notes and offsets.
#include "objects/TargetRef.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/FancyList.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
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

    // Shows the text in the control and keeps it in the member.
    void ShowText(UINT id, CString& member, const CString& text);

    CEdit m_notesEdit;
    CButton m_measurementDetails;
    CString m_pointName, m_groupName;
    CString m_x, m_y, m_z;
    CString m_strNotes;
    CString m_uncertaintyX, m_uncertaintyY, m_uncertaintyZ, m_uncertaintyMagnitude;
    CString m_samples;
    CString m_magnitudeLabel;
    AuxDataFancyList m_auxData;
    // The dialog itself, which owns the list's control.
    DTargetInfo* m_dialog = this;
    TargetRef m_target;
    double m_planarOffset = 0.0, m_radialOffset = 0.0;
    CString m_collectionName;
    CForceFitStatic m_collectionLabel, m_groupLabel, m_pointLabel;
    double m_startPlanar = 0.0, m_startRadial = 0.0;
    // The job the point belongs to; whether the empty auxiliary-data list was taken away.
    CTDoc& m_document;
    bool m_auxDataHidden = false;
};
