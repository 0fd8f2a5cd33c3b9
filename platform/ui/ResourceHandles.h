#pragma once
// Handles of icon and cursor resources. An icon handle is its resource id; a host draws the
// picture. A cursor handle is one of the same kind (platform/ui/Cursors.h says which).
using HICON = void*;
using HCURSOR = HICON;
