#pragma once
// "Vector Callout": which names and rows a vector callout shows, the vector's full name as heading
// and its notes. In the multi-callout form (several selected callouts edited together) the heading
// and the notes are hidden: only the seven flags are edited.
#include "olmarek/ui/CForceFitStatic.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CalloutVector;

class DCalloutVector : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CALLOUT_VECTOR;

    explicit DCalloutVector(CWnd* parent = nullptr);

    // The seven flags from the callout, and back.
    void LoadFlags(const CalloutVector& callout);
    void StoreFlags(CalloutVector& callout) const;

    BOOL m_bShowCollection = 0;
    BOOL m_bShowGroup = 0;
    BOOL m_bShowName = 0;
    BOOL m_bShowDX = 0;
    BOOL m_bShowDY = 0;
    BOOL m_bShowDZ = 0;
    BOOL m_bShowMag = 0;
    CString m_fullName;
    CStringArray m_textLines;
    bool m_multiCallout = false;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnEditNotes();

    CForceFitStatic m_heading;
};
