#pragma once
// The SDK server's wire form as docs/sdk-protocol.md writes it down, on its own: frames, the archive
// encoding of strings, counts and objects, and the two classes a command and its reply use.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdkwire
{

struct Argument {
    std::string name;
    int32_t typeCode = 0;
    std::string value;
};

struct Command {
    std::string stepName;
    int32_t result = 0;
    std::vector<std::string> message;
    std::vector<Argument> arguments;
};

struct Batch {
    bool hasHeader = false;
    std::string replyHost;
    uint32_t replyPort = 0;
    std::vector<Command> commands;
};

struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole frame: "VXQS", the payload length and the payload.
std::vector<uint8_t> EncodeFrame(const Batch& batch);
// The batch of a whole frame; objects of other classes are skipped only when they are known to the
// reader, so any other object makes it throw.
Batch DecodeFrame(const std::vector<uint8_t>& frame);

} // namespace sdkwire
