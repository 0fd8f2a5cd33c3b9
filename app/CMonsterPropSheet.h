#pragma once
// "User Options": the program's options sheet. Its pages come in a fixed order; the user-options
// command of the view fills them, runs the sheet and reads them back after OK. The "Security" page
// is there only for an operator who may edit the security options.
#include "app/options/DAnalysis.h"
#include "app/options/DDirectories.h"
#include "app/options/DIncr.h"
#include "app/options/DPropAutomation.h"
#include "app/security/DSecurity.h"
#include "instruments/dialogs/DHiddenPoint.h"
#include "instruments/dialogs/DScaleBars.h"
#include "platform/ui/CPropertySheet.h"
#include "reports/DReportOptions.h"
#include "view/dialogs/DLightData.h"
#include "view/dialogs/DViewProp.h"

#include <array>

class CMonsterPropSheet : public CPropertySheet
{
public:
    // The places of the pages in the sheet's order.
    enum Page {
        display,
        units,
        lightConditions,
        analysis,
        reporting,
        scaleBars,
        hiddenPointBars,
        machineConfiguration,
        security,
        automation,
        pageCount
    };

    explicit CMonsterPropSheet(CWnd* parent = nullptr);

    // Shows the page of that place first; a place whose page does not exist shows the first page.
    void SetActivePlace(int place);

    DViewProp m_viewProp;
    DIncr m_incr;
    DLightData m_lightData;
    DAnalysis m_analysis;
    DReportOptions m_reportOptions;
    DScaleBars m_scaleBars;
    DHiddenPoint m_hiddenPoint;
    DDirectories m_directories;
    DSecurity m_security;
    DPropAutomation m_automation;

protected:
    // Then the sheet and its children are translated.
    BOOL OnInitDialog() override;

private:
    std::array<CPropertyPage*, pageCount> m_places{};
};
