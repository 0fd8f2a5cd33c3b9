# Precompiled headers: the standard and framework headers most translation units include.
# Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to check that every file includes what it uses.
set(veltrane_standard_headers <algorithm> <cstring> <functional> <map> <memory> <string> <vector>)
set(veltrane_platform_headers
    [["platform/core/WinTypes.h"]] [["platform/core/CString.h"]] [["platform/core/CObject.h"]]
    [["platform/core/Arrays.h"]] [["platform/core/Exceptions.h"]] [["platform/archive/CArchive.h"]])
set(veltrane_olmarek_headers
    [["olmarek/Vector.h"]] [["olmarek/Transform.h"]] [["olmarek/BKWObArray.h"]] [["olmarek/BKWLanguageSupport.h"]])

# A library precompiles the headers of the layers it builds on: the platform alone, or with olmarek.
function(veltrane_precompile_headers target)
  set(headers ${veltrane_standard_headers} ${veltrane_platform_headers})
  if(NOT target STREQUAL "platform")
    list(APPEND headers ${veltrane_olmarek_headers})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
