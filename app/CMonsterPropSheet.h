#pragma once
// "User Options": the program's options sheet. Its pages come in a fixed order; the user-options
// command of the view fills them, runs the sheet and reads them back after OK. The order's
// "Units", "Analysis", "Scale-Bar Database", "Hidden-Point Bar Database", "Machine
// Configuration", "Security" and "Automation" pages do not exist yet: their places stay empty.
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

    CMonsterPropSheet();

    // Shows the page of that place first; a place whose page does not exist shows the first page.
    void SetActivePlace(int place);

    DViewProp m_viewProp;
    DLightData m_lightData;
    DReportOptions m_reportOptions;

private:
    std::array<CPropertyPage*, pageCount> m_places{};
};
