#pragma once
// "Tarvo Scale Bars": the network's scale bars with their weights and errors, and the overall scale
// bar weight; modeless, one at a time, kept by the network dialog's tracker.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"
#include "uncertainty/dialogs/TarvoLists.h"

#include <memory>

class Tarvo;

class DTarvoScaleBars : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_TARVO_SCALE_BARS;

    DTarvoScaleBars(ModelessDialogTracker* tracker, Tarvo& network);
    ~DTarvoScaleBars() override;

    Tarvo& GetNetwork() { return m_network; }
    DTarvoScaleBarListCtrl& GetList() { return *m_list; }
    void FillList();

    double m_overallWeight = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void OnApply();

    Tarvo& m_network;
    std::unique_ptr<DTarvoScaleBarListCtrl> m_list;
};
