#pragma once
// "Pipe to Pipe Relationship": each tube's dimensions and cut state with their editors, and the
// relationship's weighting factors. Every edit acts on the live tubes; "Done" closes.
#include "platform/ui/CDialog.h"
#include "platform/core/CString.h"
#include "res/resource.h"

class PipeSegment;
class RelPipeToPipe;

class DRelPipeToPipe : public CDialog
{
public:
    static constexpr UINT IDD = IDD_REL_PIPE_TO_PIPE;

    DRelPipeToPipe(RelPipeToPipe& relationship, PipeSegment& first, PipeSegment& second, CWnd* parent = nullptr);

    // "Object: <name>" of each tube, set before the dialog opens.
    CString m_firstCaption;
    CString m_secondCaption;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateTexts();
    void RefreshJob();

    RelPipeToPipe& m_relationship;
    PipeSegment& m_first;
    PipeSegment& m_second;
};
