#pragma once
// A small store of named values (integers, doubles, texts, flags, vectors and transforms) that plans
// share with other programs and with later runs, in a binary or a text file. Values keep the order in
// which they were added; a name holds one value. Files are written whole or not at all, and a
// reader takes nothing from a file it cannot read to the end.
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "platform/core/CString.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

class VereRivoz
{
public:
    // The kinds in the order of the variant below; the numbers are those of both file forms.
    enum class Kind { Integer = 0, Double = 1, String = 2, Boolean = 3, Vector = 4, Transform = 5 };
    using Data = std::variant<int, double, CString, bool, Vector, Transform>;
    struct Value {
        CString name;
        Data data;
        Kind GetKind() const { return Kind(data.index()); }
    };

    // Adds the value, or gives a value already held under the name the new kind and value in its place.
    void AddValue(const CString& name, int value) { Put(name, Data(value)); }
    void AddValue(const CString& name, double value) { Put(name, Data(value)); }
    void AddValue(const CString& name, const CString& value) { Put(name, Data(value)); }
    void AddValue(const CString& name, const char* value) { Put(name, Data(CString(value))); }
    void AddValue(const CString& name, bool value) { Put(name, Data(value)); }
    void AddValue(const CString& name, const Vector& value) { Put(name, Data(value)); }
    void AddValue(const CString& name, const Transform& value) { Put(name, Data(value)); }

    // Replaces the value held under the name (of any kind); false when there is none.
    template <class T> bool SetValue(const CString& name, const T& value)
    {
        Value* held = Find(name);
        if (!held)
            return false;
        held->data = Data(value);
        return true;
    }
    bool SetValue(const CString& name, const char* value) { return SetValue(name, CString(value)); }

    // The value of the name when it is of that kind; false, value unchanged, otherwise.
    template <class T> bool FindValue(const CString& name, T& value) const
    {
        const Value* held = Find(name);
        const T* typed = held ? std::get_if<T>(&held->data) : nullptr;
        if (!typed)
            return false;
        value = *typed;
        return true;
    }

    const std::vector<Value>& GetValues() const { return m_values; }
    void RemoveAll() { m_values.clear(); }

    // Either form; on failure the store is unchanged and the error says why.
    bool ReadFromFile(const char* path, CString* error = nullptr);
    bool ReadFromBytes(std::string_view bytes, CString* error = nullptr);
    // Whether the file is in the text form (false also when it cannot be read).
    static bool IsFileAscii(const char* path);
    static bool IsAsciiForm(std::string_view bytes);

    // Binary form.
    bool WriteToFile(const char* path, CString* error = nullptr) const;
    // Text form: a header line, then one line per value: kind, name and value separated by tabs.
    bool WriteToTextFile(const char* path, CString* error = nullptr) const;
    std::string ToBinary() const;
    std::string ToText() const;

    // The largest file either reader accepts.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

private:
    Value* Find(const CString& name);
    const Value* Find(const CString& name) const;
    void Put(const CString& name, Data data);

    std::vector<Value> m_values;
};
