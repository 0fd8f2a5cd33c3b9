#pragma once
// The plan's prompt for measuring one point: where the instrument points (measure here, or guided by
// hand) or at an existing point's place. OK measures; the prompt ends with OK only after a measurement
// that succeeded (status 2) or partly succeeded (4), and keeps the last measurement's status.
#include "instruments/InstrumentRef.h"
#include "plans/values/MPNames.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Vector;

class DMPMeasSingleDiag : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_MEAS_SINGLE;

    explicit DMPMeasSingleDiag(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
    BOOL OnInitDialog() override;

    CString m_message;
    BOOL m_prompt = FALSE;
    CString m_pagePath;
    BOOL m_compact = TRUE;
    MPPointName m_newPoint;
    MPPointName m_existingPoint;
    InstrumentRef m_instrument;
    int m_measureHere = 1;
    int m_manualGuide = 0;
    int m_measureAtOpen = 0;
    // 3 until a measurement succeeds: the status of the last attempt.
    int m_status = 3;

protected:
    void OnOK() override;

private:
    // The existing point's position; false when it is not in the job.
    bool FindExistingPoint(Vector& position) const;
    void ShowButtons(bool show);
};
