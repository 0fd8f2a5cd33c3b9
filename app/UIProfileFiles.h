#pragma once
// Where UI profiles are kept: one "<name>.vxprofile" file per profile in the templates folder.
#include "platform/core/Arrays.h"
#include "platform/core/CString.h"

namespace UIProfileFiles
{
// The templates folder setting, empty when there is none.
CString Folder();
// The profile's file in the folder; the folder may end with a separator or not.
CString PathOf(const CString& folder, const CString& name);
// The names of the profiles in the folder.
CStringArray Names(const CString& folder);
// The saved profile whose name equals the name ignoring case; false when there is none.
bool FindName(const CString& folder, const CString& name, CString* found = nullptr);
} // namespace UIProfileFiles
