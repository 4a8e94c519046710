/*
 * Keeps the entries in a list, which gives order and fixed addresses, and finds them through a
 * hash index of list iterators. With string keys the index holds views into the keys stored in the
 * list, so an entry joins the list before the index and leaves the index first. Both containers
 * must change together.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace landslide
{
// A map that is walked in insertion order and whose entries never move.
template<class Key, class Value>
class OrderedMap
{
    using Entries = std::list<std::pair<const Key, Value>>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { SetAll(entries); }
    // A memberwise copy would leave the index pointing into the other map's nodes, so the pairs
    // are inserted afresh.
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    Value* Find(KeyView key)
    {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }

    const Value* Find(KeyView key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    Value ValueOr(KeyView key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& operator[](KeyView key)
    {
        if (Value* value = Find(key))
            return *value;
        // A missing key is added at the end with an empty value, such as 0 for a float.
        const auto entry = m_entries.emplace(m_entries.end(), Key(key), Value());
        m_index.emplace(entry->first, entry);
        return entry->second;
    }

    Value& at(KeyView key) { return m_index.at(key)->second; }
    const Value& at(KeyView key) const { return m_index.at(key)->second; }
    bool contains(KeyView key) const { return m_index.contains(key); }

    bool erase(KeyView key)
    {
        // The extracted node still holds the list iterator after the index has let go of the key.
        const auto node = m_index.extract(key);
        if (node)
            m_entries.erase(node.mapped());
        return !node.empty();
    }

    iterator erase(const_iterator entry)
    {
        m_index.erase(entry->first);
        return m_entries.erase(entry);
    }

    void clear()
    {
        m_index.clear();
        m_entries.clear();
    }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    // A repeated key keeps its first place and takes its last value: a=1, b=2, a=3 gives a=3, b=2.
    template<class Range>
    void SetAll(const Range& entries)
    {
        for (const auto& [key, value] : entries)
            (*this)[key] = value;
    }

    Entries m_entries;
    std::unordered_map<KeyView, iterator> m_index;
};

template<class Value>
using StringMap = OrderedMap<std::string, Value>;
}
