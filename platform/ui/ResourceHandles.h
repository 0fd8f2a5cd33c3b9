#pragma once
// Handles of icon resources. A handle is its resource id; a host draws the picture.
using HICON = void*;
