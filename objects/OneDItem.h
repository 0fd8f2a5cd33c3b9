#pragma once
// One named value of a 1-D data set, shown in the job tree under its set as "name value".
#include "document/database/DatabaseItem.h"
#include "platform/core/CString.h"

class OneDItem : public DatabaseItem
{
    DECLARE_SERIAL(OneDItem)
public:
    // Version byte 0, the name, the value.
    void Serialize(CArchive& ar) override;

    // "%s %f" of the name and the value.
    CString GetTreeLabel() const;
    void UpdateTreeLabel() override;
    // A node under the parent, once.
    int InsertIntoTree(HTREEITEM parent) override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // "1-D Data Item"; OK stores the name and value and relabels the node.
    void ShowProperties() override;

    CString m_name;
    double m_value = 0.0;
};
