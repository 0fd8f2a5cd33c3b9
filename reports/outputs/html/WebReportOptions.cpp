#include "reports/outputs/html/WebReportOptions.h"

bool WebReportOptions::IsClassSelected(const CRuntimeClass* kind) const
{
    if (!m_bClassListFilled)
        return true;
    for (const auto& [listed, selected] : m_classes) {
        if (selected && listed == kind)
            return true;
    }
    return false;
}
