/*
 * Walks record types at compile time, through their described fields, and lists the numeric fields
 * that no declared range covers. Visit unwraps containers and pointers down to records, and
 * VisitField either checks a number or visits the field's type in turn. The test first proves the
 * walk on two small records, then expects it to find nothing in the inbox's model.
 */
#include "liveops/inbox/InboxModel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <typeindex>

namespace landslide
{
namespace
{
// Every number that a record holds, in it or in the records that it holds, must declare the range that play reaches
// beside its record: else whatever the text says is taken.
class Walk
{
public:
    template<class T>
    void Visit()
    {
        // The order of the branches matters: a map also has a value_type, but that is a pair, at
        // which the walk would stop short of the mapped records. Map keys are not visited, and
        // strings end the walk.
        if constexpr (detail::Record<T>)
        {
            // Each record type is walked once, which also ends the recursion for a type that holds
            // itself.
            if (!m_seen.insert(typeid(T)).second)
                return;
            boost::mp11::mp_for_each<detail::Fields<T>>([this](auto member) { this->template VisitField<T>(member); });
        }
        else if constexpr (requires { typename T::mapped_type; })
            Visit<typename T::mapped_type>();
        else if constexpr (requires { typename T::element_type; })
            Visit<typename T::element_type>();
        else if constexpr (requires { typename T::value_type; } && !std::is_convertible_v<T, std::string_view>)
            Visit<typename T::value_type>();
    }

    std::vector<std::string> unbounded;

private:
    template<class T, class Member>
    void VisitField(Member member)
    {
        using Value = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
        // A bool counts as arithmetic in C++, but has no range to declare.
        if constexpr (std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>)
        {
            bool ranged = false;
            // The null pointer only selects the overload by type. A record without RangesOf still
            // compiles, and its numbers are all reported.
            if constexpr (requires { RangesOf(static_cast<const T*>(nullptr)); })
                std::apply([&](const auto&... each) { ((ranged = ranged || IsField(each, member.pointer)), ...); },
                           RangesOf(static_cast<const T*>(nullptr)));
            if (!ranged)
                unbounded.push_back(std::string(member.name));
        }
        else
            Visit<Value>();
    }

    template<class Range, class Pointer>
    static bool IsField(const Range& range, Pointer pointer)
    {
        // Pointers to members of different types cannot be compared, so those are ruled out at
        // compile time.
        if constexpr (std::is_same_v<decltype(range.field), Pointer>)
            return range.field == pointer;
        else
            return false;
    }

    std::set<std::type_index> m_seen;
};

struct Stock
{
    int count = 0;
    int shelf = 0;
    bool open = false;
};
BOOST_DESCRIBE_STRUCT(Stock, (), (count, shelf, open))

constexpr Range<int> COUNTS{[](const int& count) { return count >= 0; }, "0 or more"};

auto RangesOf(const Stock*)
{
    // Leaves out shelf, which the walk must therefore report.
    return std::tuple{InRange(&Stock::count, COUNTS)};
}

struct Shop
{
    std::string name;
    std::vector<std::optional<Stock>> stock;
    std::map<std::string, std::shared_ptr<Stock>> stores;
    double rent = 0;
};
BOOST_DESCRIBE_STRUCT(Shop, (), (name, stock, stores, rent))

TEST(InboxRecords, EveryNumberThatAGiftHoldsHasARange)
{
    Walk shop;
    shop.Visit<Shop>();
    // In the order described: stock gives shelf, stores holds the same Stock and adds nothing,
    // then comes rent.
    EXPECT_EQ(shop.unbounded, (std::vector<std::string>{"shelf", "rent"}));

    // A gift's numbers are in its rewards' parameters, which the inbox reads strictly.
    Walk inbox;
    inbox.Visit<InboxModel>();
    EXPECT_EQ(inbox.unbounded, std::vector<std::string>());
}
}
}
