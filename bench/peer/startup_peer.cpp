// The start-up benchmark's peer: a program built with the same toolchain that loads only what it uses
// (the C++ runtime) and prints a version line, as `veltrane --version` does.
#include <iostream>

int main()
{
    std::cout << "Peer 1.0.0\n";
    return 0;
}
