// The test job shared with the object tests, built into this executable too.
#include "objects/tests/TestJob.cpp"
