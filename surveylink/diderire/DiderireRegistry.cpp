// The clients of the surveying software that this build holds, by ProgID: only the socket client of
// the simulator's protocol (the software's own COM client cannot exist here).
#include "surveylink/diderire/DiderireInterface.h"
#include "surveylink/diderire/DiderireSocketClient.h"

namespace diderire
{

bool IsRegistered(const CString& progId)
{
    return progId == kProgId;
}

std::unique_ptr<IDiderirePublicInterface> CreateInstance(const CString& progId)
{
    if (!IsRegistered(progId))
        return nullptr;
    return std::make_unique<DiderireSocketClient>();
}

} // namespace diderire
