/*
 * Keeps values in a doubly linked chain of heap nodes that the list owns and deletes. Insertions
 * all end in Link and removals in Unlink, and these two alone keep the neighbour links, m_head,
 * m_tail and m_count in step. A POSITION is a node's address cast to another type, so it must come
 * from the list it is passed to. Walking starts at GetHeadPosition or GetTailPosition and goes on
 * with GetNext or GetPrev until the position is null.
 */
#pragma once
// The framework's doubly linked list. A POSITION names one node and stays valid until that
// node is removed; a null POSITION passed where a node is needed throws CInvalidArgException.
#include "platform/core/CObject.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Position.h"

#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
public:
    // The argument is accepted but ignored; nodes are allocated one at a time.
    explicit CList(INT_PTR = 10) {}
    ~CList() override { RemoveAll(); }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    TYPE& GetHead() { return NonEmpty(m_head)->data; }
    const TYPE& GetHead() const { return NonEmpty(m_head)->data; }
    TYPE& GetTail() { return NonEmpty(m_tail)->data; }
    const TYPE& GetTail() const { return NonEmpty(m_tail)->data; }

    POSITION AddHead(ARG_TYPE value) { return Link(new Node{value}, nullptr, m_head); }
    POSITION AddTail(ARG_TYPE value) { return Link(new Node{value}, m_tail, nullptr); }
    void AddHead(const CList* other)
    {
        // Copied first, so that a list may be added to itself.
        std::vector<TYPE> values = other->Values();
        // Goes backwards because each AddHead puts its value in front of the last: adding [1, 2]
        // to [3] links 2, then 1, and gives [1, 2, 3].
        for (auto it = values.rbegin(); it != values.rend(); ++it)
            AddHead(*it);
    }
    void AddTail(const CList* other)
    {
        for (const TYPE& value : other->Values())
            AddTail(value);
    }
    TYPE RemoveHead()
    {
        // The value is copied out before Unlink deletes its node. GetHead throws on an empty list,
        // so Unlink never gets a null node here.
        TYPE value = GetHead();
        Unlink(m_head);
        return value;
    }
    TYPE RemoveTail()
    {
        TYPE value = GetTail();
        Unlink(m_tail);
        return value;
    }
    void RemoveAll()
    {
        while (m_head)
            Unlink(m_head);
    }

    POSITION GetHeadPosition() const { return ToPosition(m_head); }
    POSITION GetTailPosition() const { return ToPosition(m_tail); }
    // Returns the element at pos and moves pos on first, so the caller may remove the element just
    // returned and carry on. After the last element pos is null, and another call throws.
    TYPE& GetNext(POSITION& pos) { return Step(pos, true)->data; }
    const TYPE& GetNext(POSITION& pos) const { return Step(pos, true)->data; }
    TYPE& GetPrev(POSITION& pos) { return Step(pos, false)->data; }
    const TYPE& GetPrev(POSITION& pos) const { return Step(pos, false)->data; }
    TYPE& GetAt(POSITION pos) { return FromPosition(pos)->data; }
    const TYPE& GetAt(POSITION pos) const { return FromPosition(pos)->data; }
    void SetAt(POSITION pos, ARG_TYPE value) { FromPosition(pos)->data = value; }
    void RemoveAt(POSITION pos) { Unlink(FromPosition(pos)); }

    // A null position inserts at the head (before) or at the tail (after), as the framework does.
    POSITION InsertBefore(POSITION pos, ARG_TYPE value)
    {
        if (!pos)
            return AddHead(value);
        Node* next = FromPosition(pos);
        return Link(new Node{value}, next->prev, next);
    }
    POSITION InsertAfter(POSITION pos, ARG_TYPE value)
    {
        if (!pos)
            return AddTail(value);
        Node* prev = FromPosition(pos);
        return Link(new Node{value}, prev, prev->next);
    }

    // The first node after startAfter (from the head when null) that holds the value.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const
    {
        // Starting behind startAfter lets a caller pass in the last result to get the next match:
        // in [5, 7, 5] a search for 5 finds the first node, then the third, then null.
        for (Node* n = startAfter ? FromPosition(startAfter)->next : m_head; n; n = n->next)
            if (n->data == value)
                return ToPosition(n);
        return nullptr;
    }
    POSITION FindIndex(INT_PTR index) const
    {
        // An index out of range gives null rather than an exception. The walk starts at the head,
        // so the cost grows with the index.
        if (index < 0 || index >= m_count)
            return nullptr;
        Node* n = m_head;
        while (index--)
            n = n->next;
        return ToPosition(n);
    }

private:
    struct Node {
        TYPE data;
        Node* prev = nullptr;
        Node* next = nullptr;
    };

    static POSITION ToPosition(Node* n) { return reinterpret_cast<POSITION>(n); }
    static Node* FromPosition(POSITION pos)
    {
        if (!pos)
            throw CInvalidArgException("list position is null");
        return reinterpret_cast<Node*>(pos);
    }
    static Node* NonEmpty(Node* n)
    {
        if (!n)
            throw CInvalidArgException("list is empty");
        return n;
    }
    static Node* Step(POSITION& pos, bool forward)
    {
        Node* n = FromPosition(pos);
        pos = ToPosition(forward ? n->next : n->prev);
        return n;
    }
    // Puts n between two adjacent nodes. A null prev makes n the head and a null next makes it the
    // tail, so in an empty list, where both are null, it becomes both.
    POSITION Link(Node* n, Node* prev, Node* next)
    {
        n->prev = prev;
        n->next = next;
        (prev ? prev->next : m_head) = n;
        (next ? next->prev : m_tail) = n;
        ++m_count;
        return ToPosition(n);
    }
    // The neighbours, or head and tail, are joined past n before it is deleted, since its links
    // are read for that. The pointer is taken by value, so RemoveAll can pass m_head although it
    // changes here.
    void Unlink(Node* n)
    {
        (n->prev ? n->prev->next : m_head) = n->next;
        (n->next ? n->next->prev : m_tail) = n->prev;
        --m_count;
        delete n;
    }
    std::vector<TYPE> Values() const
    {
        std::vector<TYPE> values;
        values.reserve(std::size_t(m_count));
        for (Node* n = m_head; n; n = n->next)
            values.push_back(n->data);
        return values;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
};
