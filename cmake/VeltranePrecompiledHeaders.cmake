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

# The headers that most of the application's tests include, beside the test frameworks.
set(veltrane_test_headers <gtest/gtest.h> <gmock/gmock.h>)
set(veltrane_app_test_headers
    [["document/CTDoc.h"]] [["document/database/Collection.h"]] [["document/database/CollectionArray.h"]]
    [["document/database/CollectionBlobs.h"]] [["objects/Container.h"]] [["platform/ui/UserActions.h"]]
    [["platform/ui/ScriptedUiHost.h"]] [["testsupport/platform/StoredRecord.h"]]
    [["testsupport/platform/ScratchFolder.h"]])

# A test executable precompiles the test frameworks with the headers of the layers it tests: the
# kernel's and the GD&T engine's none of ours (they build on none), the platform's its own, the
# application's the job model's as well.
function(veltrane_precompile_test_headers target folder)
  set(headers ${veltrane_standard_headers} ${veltrane_test_headers})
  if(folder MATCHES "^(kernel|gdtengine)$")
    target_precompile_headers(${target} PRIVATE ${headers})
    return()
  endif()
  list(APPEND headers ${veltrane_platform_headers})
  if(NOT folder STREQUAL "platform")
    list(APPEND headers ${veltrane_olmarek_headers})
  endif()
  if(VELTRANE_TESTS_OF_APP)
    list(APPEND headers ${veltrane_app_test_headers})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
