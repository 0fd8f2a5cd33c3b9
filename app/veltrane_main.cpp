#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("Veltrane 1.0.0\n");
            return 0;
        }
    }
    std::printf("Veltrane 1.0.0\nUsage: veltrane [--headless] [--version] [/?] [job file]\n");
    return 0;
}
