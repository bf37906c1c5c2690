#pragma once
// Whether a value is one of a few: a named constant array or a braced list of values.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>

template <class Value, std::size_t N>
constexpr bool IsOneOf(Value value, const std::type_identity_t<Value> (&set)[N]) {
    return std::find(std::begin(set), std::end(set), value) != std::end(set);
}
