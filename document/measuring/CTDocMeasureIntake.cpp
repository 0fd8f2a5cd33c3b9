// CTDoc: the measured-point and live-reading notices of the instruments, one at a time.
#include "document/CTDoc.h"

void CTDoc::RunMeasurementNotice(std::function<void()> notice)
{
    m_measurementNotices.push_back(std::move(notice));
    if (m_bHandlingMeasurementNotice)
        return;
    m_bHandlingMeasurementNotice = true;
    struct Release {
        bool& handling;
        ~Release() { handling = false; }
    } release{m_bHandlingMeasurementNotice};
    while (!m_measurementNotices.empty()) {
        std::function<void()> next = std::move(m_measurementNotices.front());
        m_measurementNotices.pop_front();
        next();
    }
}
