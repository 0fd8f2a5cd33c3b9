#pragma once
// PNG files read whole for placing in documents: the bytes and the picture's size from its header.
#include <string>

// False with the reason when the file cannot be read, is no PNG file or is larger than 64 MB.
bool ReadPngFile(const std::string& path, std::string& png, int& width, int& height, std::string& error);
