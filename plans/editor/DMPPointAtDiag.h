#pragma once
// The plan's prompt while an instrument points at a point: a message, the plan's prompt page when it
// has one (compact without), OK and Cancel.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMPPointAtDiag : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_POINT_AT;

    explicit DMPPointAtDiag(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
    BOOL OnInitDialog() override;

    CString m_message;
    BOOL m_prompt = FALSE;
    CString m_pagePath;
    BOOL m_compact = TRUE;
    int m_instrumentIndex = -1;
};

// Shared by the plan's prompts: the message, the page (or the compact size) and a place on top.
void SetUpPlanPrompt(CDialog& prompt, const CString& message, BOOL showPage, const CString& pagePath, BOOL compact,
                     int pageControl);
