#pragma once
// The one font set of the tests (TestFaces.cpp): the folders of the faces fontconfig takes in a test
// executable and in the programs it starts.
#include <string>
#include <vector>

namespace test_faces
{

std::vector<std::string> Folders();

} // namespace test_faces
