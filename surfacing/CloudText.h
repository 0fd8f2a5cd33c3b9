#pragma once
// Numbers of the cloud text files: "%f" (six decimals) in the C locale whatever the process locale.
#include <string>

std::string FormatCloudNumber(double value);
