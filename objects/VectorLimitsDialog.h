#pragma once
// What "Vector Tolerance" and "Vector Constraints" share: a high and a low limit with their switches
// for X, Y, Z and the magnitude, and a set value that the "Set All" buttons spread over the rows. The
// two dialogs differ in their number format, their messages and what their buttons switch on.
#include "document/settings/LimitValues.h"
#include "platform/ui/CDialog.h"

namespace platform
{
class DialogTemplate;
}

class VectorLimitsDialog : public CDialog
{
public:
    enum Row { x, y, z, magnitude };

    // X, Y, Z, magnitude.
    LimitValues m_rows[4];
    double m_setValue = 0.0;

    struct Preset {
        UINT id;
        const char* text;
    };
    // The resource: the caption, the titles of the high and the low row, and the two preset buttons.
    static platform::DialogTemplate Layout(UINT idd, const CString& caption, const CString& highRow,
                                           const CString& lowRow, Preset first, Preset second);

protected:
    explicit VectorLimitsDialog(UINT idd);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Reads the controls; a row with both limits on and the high one below the low one shows that
    // row's message and keeps the dialog open.
    void OnOK() override;

    // One number in the dialog's format.
    virtual void ExchangeNumber(CDataExchange* dx, int id, double& value) = 0;
    // The message that refuses a row's inverted limits (untranslated).
    virtual const char* InvertedMessage(Row row) const = 0;

    // Reads the controls, changes the values and shows them again; nothing changes while a field is
    // no number.
    template <class Change> void Edit(Change change)
    {
        if (!UpdateData(TRUE))
            return;
        change();
        UpdateData(FALSE);
    }
    // The four high values, the four low values, or both (the low ones negated) become the set value.
    void SpreadHigh();
    void SpreadLow();
    void SpreadPlusMinus();
};
