// Making and checking job and plan password records.
#include "document/settings/JobPassword.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Pbkdf2.h"
#include "platform/core/Sha256.h"

namespace {

constexpr std::string_view kSlowPrefix = "#PWK1$";
constexpr std::string_view kFastPrefix = "#PWH1$";
constexpr size_t kSaltBytes = 16;
constexpr size_t kDigestHexDigits = 64;
// A record asking for more is damaged or hostile: reading it would hold the program for minutes.
constexpr unsigned kMaxIterations = 10'000'000;

using Salt = std::array<uint8_t, kSaltBytes>;

struct SlowRecord {
    unsigned iterations = 0;
    Salt salt{};
    std::string_view digest;
};

struct FastRecord {
    Salt salt{};
    std::string_view digest;
};

int HexValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

bool IsLowerHex(std::string_view text)
{
    for (char c : text)
        if (HexValue(c) < 0)
            return false;
    return true;
}

// Reads 32 hex digits of a salt and the "$" after them from the front of the text.
bool TakeSalt(std::string_view& text, Salt& salt)
{
    if (text.size() < 2 * kSaltBytes + 1 || text[2 * kSaltBytes] != '$' || !IsLowerHex(text.substr(0, 2 * kSaltBytes)))
        return false;
    for (size_t i = 0; i < kSaltBytes; ++i)
        salt[i] = uint8_t(HexValue(text[2 * i]) * 16 + HexValue(text[2 * i + 1]));
    text.remove_prefix(2 * kSaltBytes + 1);
    return true;
}

bool TakeDigest(std::string_view text, std::string_view& digest)
{
    if (text.size() != kDigestHexDigits || !IsLowerHex(text))
        return false;
    digest = text;
    return true;
}

std::optional<SlowRecord> ParseSlowRecord(std::string_view text)
{
    if (!text.starts_with(kSlowPrefix))
        return std::nullopt;
    text.remove_prefix(kSlowPrefix.size());
    SlowRecord record;
    size_t digits = 0;
    uint64_t count = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && count <= kMaxIterations)
        count = count * 10 + unsigned(text[digits++] - '0');
    if (digits == 0 || text[0] == '0' || count > kMaxIterations || digits >= text.size() || text[digits] != '$')
        return std::nullopt;
    record.iterations = unsigned(count);
    text.remove_prefix(digits + 1);
    if (!TakeSalt(text, record.salt) || !TakeDigest(text, record.digest))
        return std::nullopt;
    return record;
}

std::optional<FastRecord> ParseFastRecord(std::string_view text)
{
    if (!text.starts_with(kFastPrefix))
        return std::nullopt;
    text.remove_prefix(kFastPrefix.size());
    FastRecord record;
    if (!TakeSalt(text, record.salt) || !TakeDigest(text, record.digest))
        return std::nullopt;
    return record;
}

std::string SlowDigest(const Salt& salt, unsigned iterations, const CString& digestText)
{
    const auto key = platform::Pbkdf2Sha256(digestText.view(), salt.data(), salt.size(), iterations);
    return platform::ToHex(key.data(), key.size());
}

std::string FastDigest(const Salt& salt, const CString& digestText)
{
    std::vector<uint8_t> bytes(salt.begin(), salt.end());
    for (char c : digestText.view()) {
        bytes.push_back(uint8_t(c));
        bytes.push_back(0);
    }
    const auto digest = platform::Sha256(bytes.data(), bytes.size());
    return platform::ToHex(digest.data(), digest.size());
}

// Compares every character, so that the time taken tells nothing of where they differ.
bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < a.size(); ++i)
        difference |= uint8_t(a[i] ^ b[i]);
    return difference == 0;
}

// The hash generator's digest text: an older program's record.
bool IsBareDigest(std::string_view text)
{
    return text.size() == kDigestHexDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

} // namespace

CString MakeJobPasswordRecord(const CString& digestText)
{
    Salt salt;
    platform::CryptoRandomBytes(salt.data(), salt.size());
    return CString(std::string(kSlowPrefix) + std::to_string(kJobPasswordIterations) + "$" +
                   platform::ToHex(salt.data(), salt.size()) + "$" +
                   SlowDigest(salt, kJobPasswordIterations, digestText));
}

bool JobPasswordRecordAccepts(const CString& record, const CString& digestText)
{
    if (digestText.IsEmpty())
        return false;
    const std::string_view text = record.view();
    if (const auto slow = ParseSlowRecord(text))
        return SameText(SlowDigest(slow->salt, slow->iterations, digestText), slow->digest);
    if (const auto fast = ParseFastRecord(text))
        return SameText(FastDigest(fast->salt, digestText), fast->digest);
    // A record of neither form is damaged, never an older program's digest text.
    return IsBareDigest(text) && SameText(text, digestText.view());
}

std::optional<unsigned> JobPasswordRecordIterations(const CString& record)
{
    if (const auto slow = ParseSlowRecord(record.view()))
        return slow->iterations;
    return std::nullopt;
}

bool JobPasswordRecordNeedsUpgrade(const CString& record)
{
    const auto iterations = JobPasswordRecordIterations(record);
    return !iterations || *iterations < kJobPasswordIterations;
}

bool IsJobPasswordRecordForm(const CString& record)
{
    const std::string_view text = record.view();
    return text.empty() || ParseSlowRecord(text) || ParseFastRecord(text) || IsBareDigest(text);
}
