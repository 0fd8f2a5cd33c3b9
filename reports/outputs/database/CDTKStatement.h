#pragma once
// A statement of an open connection and the result columns bound to it. Each releases what it took when
// it goes: the statement guard resets, unbinds, closes and drops its statement; a bound column unbinds.
#include "reports/outputs/database/OdbcCalls.h"

#include <memory>
#include <vector>

class CDatabase;

class CDTKStatement
{
public:
    // Allocates a statement on the database's connection; a closed database gives SQL_INVALID_HANDLE.
    explicit CDTKStatement(const CDatabase& database);
    ~CDTKStatement();
    CDTKStatement(const CDTKStatement&) = delete;
    CDTKStatement& operator=(const CDTKStatement&) = delete;

    odbc::Handle GetHandle() const { return m_statement; }
    short GetAllocResult() const { return m_allocResult; }
    bool IsAllocated() const { return !odbc::Failed(m_allocResult); }

private:
    odbc::Handle m_statement = nullptr;
    short m_allocResult;
};

class CDTKBoundColumnHandle
{
public:
    virtual ~CDTKBoundColumnHandle() = default;
};

// Result column `column` (from 1) bound to a caller's buffer of type T with the C type code CType. The
// driver writes each fetched value's length, or odbc::kNullData, into the indicator.
template <class T, short CType>
class CDTKBoundColumn : public CDTKBoundColumnHandle
{
public:
    CDTKBoundColumn(odbc::Handle statement, unsigned short column, T* buffer, odbc::Length bufferBytes)
        : m_statement(statement), m_indicator(bufferBytes),
          m_bindResult(odbc::BindColumn(statement, column, CType, buffer, bufferBytes, &m_indicator))
    {
    }
    ~CDTKBoundColumn() override
    {
        if (!odbc::Failed(m_bindResult))
            odbc::UnbindColumns(m_statement);
    }
    CDTKBoundColumn(const CDTKBoundColumn&) = delete;
    CDTKBoundColumn& operator=(const CDTKBoundColumn&) = delete;

    bool IsNull() const { return m_indicator == odbc::kNullData; }

private:
    odbc::Handle m_statement;
    odbc::Length m_indicator;
    short m_bindResult;
};

using CDTKTextColumn = CDTKBoundColumn<unsigned char, odbc::kCChar>;
using CDTKShortColumn = CDTKBoundColumn<short, odbc::kCShort>;
using CDTKIntColumn = CDTKBoundColumn<int, odbc::kCLong>;

// The bound columns of one statement; releasing the list deletes them front to back, each unbinding.
class CDTKBoundColumnList
{
public:
    explicit CDTKBoundColumnList(odbc::Handle statement) : m_statement(statement) {}
    ~CDTKBoundColumnList() { RemoveAll(); }
    CDTKBoundColumnList(const CDTKBoundColumnList&) = delete;
    CDTKBoundColumnList& operator=(const CDTKBoundColumnList&) = delete;

    // Binds result column `column` of the statement to the buffer; the new column, owned by the list.
    template <class Column, class T>
    Column& Bind(unsigned short column, T* buffer, odbc::Length bufferBytes)
    {
        auto bound = std::make_unique<Column>(m_statement, column, buffer, bufferBytes);
        Column& added = *bound;
        m_columns.push_back(std::move(bound));
        return added;
    }
    void RemoveAll()
    {
        for (auto& column : m_columns)
            column.reset();
        m_columns.clear();
    }

private:
    odbc::Handle m_statement;
    std::vector<std::unique_ptr<CDTKBoundColumnHandle>> m_columns;
};
