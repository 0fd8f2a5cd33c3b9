#pragma once
// "Add Argument": the value type and the descriptor of an argument the author adds to a step (or
// redefines). The type list holds the translated names of the seven types offered.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DAddArgument : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ADD_ARGUMENT;
    // The type names, untranslated, in the order offered.
    static const char* const kTypeNames[7];

    explicit DAddArgument(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

    CString m_type;       // translated type name; preset by the caller, read back after OK
    CString m_descriptor; // the argument's label

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
