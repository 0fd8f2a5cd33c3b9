#pragma once
// The relationship report window of a collection: a modeless window on the collection's
// relationship list, which keeps it among its open report windows. While it is open, the list's
// shown relationships count as on show and are evaluated whenever they change.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class RelationshipWrapper;

class DRelReport : public CDialog
{
public:
    static constexpr UINT IDD = IDD_RELATIONSHIP_REPORT;

    explicit DRelReport(RelationshipWrapper& owner);
    ~DRelReport() override = default;

    // Evaluates the shown relationships of the list that need it.
    void Refresh();
    RelationshipWrapper& GetOwnerList() const { return m_owner; }
    bool IgnoresTolerances() const { return m_bIgnoreTolerances != 0; }

    // Leaves the owner's list of report windows before the window goes.
    BOOL DestroyWindow() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override { DestroyWindow(); }
    void OnCancel() override { DestroyWindow(); }
    void PostNcDestroy() override;

private:
    RelationshipWrapper& m_owner;
    int m_bIgnoreTolerances = 0;
};
