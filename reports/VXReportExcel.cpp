// Sending a report item to an Excel workbook.
#include "reports/VXReport.h"

bool VXReport::SendToExcel(int)
{
    return false;
}
