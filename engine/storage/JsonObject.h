#pragma once

#include <tsl/ordered_map.h>
#include <compare>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// The object type of `engine::Json`: members stay in the order they were first added, as the stored formats need, and
// a member is found by its hash, so that reading an object of n members takes time in proportion to n. Include
// engine/storage/Json.h rather than this.

namespace engine {

/// Keys are texts; a member can be looked up by any text-like key without building a string first.
struct JsonKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

/// The JSON library passes a key comparison and an allocator too; members are kept in the order of insertion instead.
template <class Key, class T, class... Ignored>
class JsonObject {
    using Map = tsl::ordered_map<Key, T, JsonKeyHash, std::equal_to<>, std::allocator<std::pair<Key, T>>,
                                 std::vector<std::pair<Key, T>>>;
    using Values = typename Map::values_container_type;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    /// Not the order of the members: the JSON library asks it of any object type, to learn which keys it can look up.
    using key_compare = std::less<>;
    // The map's own iterators give the values as constant; these give them as they are. Nothing changes a key through
    // them.
    using iterator = typename Values::iterator;
    using const_iterator = typename Values::const_iterator;

    JsonObject() = default;
    template <class Iterator>
    JsonObject(Iterator first, Iterator last) {
        insert(first, last);
    }
    JsonObject(std::initializer_list<value_type> members) : JsonObject(members.begin(), members.end()) {}

    iterator begin() noexcept { return MutableValues().begin(); }
    iterator end() noexcept { return MutableValues().end(); }
    const_iterator begin() const noexcept { return m_map.values_container().begin(); }
    const_iterator end() const noexcept { return m_map.values_container().end(); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    bool empty() const noexcept { return m_map.empty(); }
    size_type size() const noexcept { return m_map.size(); }
    size_type max_size() const noexcept { return m_map.max_size(); }
    void clear() noexcept { m_map.clear(); }
    void reserve(size_type count) { m_map.reserve(count); }

    template <class K>
    iterator find(const K& key) {
        return FromMap(m_map.find(key));
    }
    template <class K>
    const_iterator find(const K& key) const {
        return FromMap(m_map.find(key));
    }
    template <class K>
    size_type count(const K& key) const {
        return m_map.count(key);
    }
    template <class K>
    bool contains(const K& key) const {
        return m_map.contains(key);
    }

    template <class K>
    T& at(const K& key) {
        return m_map.at(key);
    }
    template <class K>
    const T& at(const K& key) const {
        return m_map.at(key);
    }
    /// A key seen again keeps its first place.
    T& operator[](const Key& key) { return m_map[key]; }
    T& operator[](Key&& key) { return m_map[std::move(key)]; }

    template <class... Arguments>
    std::pair<iterator, bool> emplace(Arguments&&... arguments) {
        const auto [member, added] = m_map.emplace(std::forward<Arguments>(arguments)...);
        return {FromMap(member), added};
    }
    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member); }
    std::pair<iterator, bool> insert(value_type&& member) { return emplace(std::move(member)); }
    template <class Iterator>
    void insert(Iterator first, Iterator last) {
        for (; first != last; ++first) emplace(*first);
    }

    /// These keep the order of the members that stay, and so take time in proportion to the members after them.
    iterator erase(const_iterator member) { return FromMap(m_map.erase(ToMap(member))); }
    iterator erase(iterator member) { return erase(const_iterator(member)); }
    iterator erase(const_iterator first, const_iterator last) {
        return FromMap(m_map.erase(ToMap(first), ToMap(last)));
    }
    template <class K>
    size_type erase(const K& key) {
        return m_map.erase(key);
    }

    /// Objects are equal with the same members in the same order.
    friend bool operator==(const JsonObject& a, const JsonObject& b) {
        return a.m_map.values_container() == b.m_map.values_container();
    }
    friend auto operator<=>(const JsonObject& a, const JsonObject& b) {
        return a.m_map.values_container() <=> b.m_map.values_container();
    }

private:
    // The values are the map's own, and not constant; only the map must not see a key change.
    Values& MutableValues() noexcept { return const_cast<Values&>(m_map.values_container()); }

    iterator FromMap(typename Map::const_iterator member) { return begin() + (member - m_map.cbegin()); }
    const_iterator FromMap(typename Map::const_iterator member) const { return begin() + (member - m_map.cbegin()); }
    typename Map::const_iterator ToMap(const_iterator member) const { return m_map.cbegin() + (member - begin()); }

    Map m_map;
};

}  // namespace engine
