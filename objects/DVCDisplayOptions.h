#pragma once
// "Vector Group Display Options": how a vector group is drawn. The "Update" button shows only when the
// options belong to an open vector group property dialog; it hands the values to that dialog at once.
#include "objects/VectorContainerDisplayOpt.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DVCDisplayOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_VECTOR_GROUP_DISPLAY_OPTIONS;

    // Edits a copy of the options; "Update" hands the copy to the owner dialog, the options stay.
    explicit DVCDisplayOptions(const VectorContainerDisplayOpt& options);

    VectorContainerDisplayOpt m_values;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnUpdate();

    const VectorContainerDisplayOpt& m_options;
};
