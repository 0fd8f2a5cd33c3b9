#pragma once
// "Auxiliary Data Measurement": an auxiliary measurement's items (name, value, units) and description
// lines, shown only, and its "Use In Calculation" flag.
#include "instruments/AuxiliaryShotData.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/FancyList.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class DAuxShot : public CDialog
{
public:
    static constexpr UINT IDD = IDD_AUX_SHOT;

    // The list of the items; each row's data value is the index of its item.
    class AuxDataFancyList : public FancyList
    {
    public:
        explicit AuxDataFancyList(DAuxShot& owner) : m_owner(owner) {}
        DAuxShot& GetOwner() const { return m_owner; }

    private:
        DAuxShot& m_owner;
    };

    // The measurement's items, not owned; none shows an empty list.
    explicit DAuxShot(const BKWObArray<AuxiliaryShotData>* readings, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    const BKWObArray<AuxiliaryShotData>* GetReadings() const { return m_readings; }
    AuxDataFancyList& GetList() { return m_list; }

    CStringArray m_detailLines;
    int m_active = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    AuxDataFancyList m_list{*this};
    const BKWObArray<AuxiliaryShotData>* m_readings;
    CListBox m_detailList;
};
