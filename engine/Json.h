#pragma once
// Plain records as nlohmann::ordered_json, fields in declaration order.
//
//   struct goodData { int id = 0; std::string name; };
//   CL_JSON_RECORD(goodData, id, name)
//
// Use CL_JSON_RECORD at namespace scope, in the namespace of the type, after
// the type is complete (list fields in declaration order). Writing puts every
// listed field. Reading leaves absent fields at their current (default)
// values; a field of the wrong type, or a record that is not an object,
// throws nlohmann::json::exception. Fields may be records with their own
// CL_JSON_RECORD, std::vector of them, std::string, bool, int, long long,
// float or double. Floats are written with their shortest decimal form
// (0.1f as 0.1).
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

using Json = nlohmann::ordered_json;

namespace detail {

// A float as the double with the same shortest decimal text.
inline double widenFloat(float f) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
Json toValue(const T& v) {
    if constexpr (std::is_same_v<T, float>) {
        return Json(widenFloat(v));
    } else if constexpr (IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        Json arr = Json::array();
        for (const auto& item : v) arr.push_back(toValue(item));
        return arr;
    } else {
        return Json(v);
    }
}

[[noreturn]] inline void wrongType(const Json& j, const char* wanted) {
    throw nlohmann::json::type_error::create(302, std::string("type must be ") + wanted + ", but is " + j.type_name(), &j);
}

inline void requireObject(const Json& j) {
    if (!j.is_object()) wrongType(j, "object");
}

// Strict reading: integers want integer numbers that fit, bools want
// booleans, strings want strings, vectors want arrays.
template <class T>
void fromValue(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) wrongType(j, "boolean");
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) wrongType(j, "integer");
        bool fits = false;
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            fits = u <= static_cast<std::make_unsigned_t<T>>(std::numeric_limits<T>::max());
        } else {
            auto s = j.get<std::int64_t>();
            fits = std::in_range<T>(s);
        }
        if (!fits)
            throw nlohmann::json::out_of_range::create(406, "number " + j.dump() + " does not fit the field", &j);
        out = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) wrongType(j, "number");
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) wrongType(j, "string");
        out = j.get_ref<const std::string&>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) wrongType(j, "array");
        T result;
        result.reserve(j.size());
        for (const auto& item : j) {
            typename T::value_type v{};
            fromValue(item, v);
            result.push_back(std::move(v));
        }
        out = std::move(result);
    } else {
        j.get_to(out);
    }
}

}  // namespace detail

template <class T>
std::string dumpOrdered(const T& value, int indent = -1) {
    Json j = value;
    return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::strict);
}

// Parses a whole text, refusing arrays and objects nested deeper than
// `maxDepth` while parsing, before such a tree exists (copying or reading a
// very deep tree recurses once per level and would overflow the stack).
// Throws nlohmann::json::exception on any failure: malformed text, a number
// beyond the double range, too deep a nesting.
inline Json parseBounded(std::string_view text, int maxDepth) {
    const Json::parser_callback_t limit = [maxDepth](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= maxDepth)
            throw nlohmann::json::out_of_range::create(
                408, "nesting deeper than " + std::to_string(maxDepth) + " levels", nullptr);
        return true;
    };
    return Json::parse(text.begin(), text.end(), limit);
}

// Throws nlohmann::json::exception on malformed text or wrong field types.
template <class T>
T parseOrdered(std::string_view text) {
    return Json::parse(text.begin(), text.end()).template get<T>();
}

}  // namespace engine::json

// Calls m(x) for every following argument (up to 256).
#define CL_JSON_PARENS ()
#define CL_JSON_EXPAND(...) CL_JSON_EXPAND4(CL_JSON_EXPAND4(CL_JSON_EXPAND4(CL_JSON_EXPAND4(__VA_ARGS__))))
#define CL_JSON_EXPAND4(...) CL_JSON_EXPAND3(CL_JSON_EXPAND3(CL_JSON_EXPAND3(CL_JSON_EXPAND3(__VA_ARGS__))))
#define CL_JSON_EXPAND3(...) CL_JSON_EXPAND2(CL_JSON_EXPAND2(CL_JSON_EXPAND2(CL_JSON_EXPAND2(__VA_ARGS__))))
#define CL_JSON_EXPAND2(...) CL_JSON_EXPAND1(CL_JSON_EXPAND1(CL_JSON_EXPAND1(CL_JSON_EXPAND1(__VA_ARGS__))))
#define CL_JSON_EXPAND1(...) __VA_ARGS__
#define CL_JSON_FOR_EACH(m, ...) __VA_OPT__(CL_JSON_EXPAND(CL_JSON_FOR_EACH_STEP(m, __VA_ARGS__)))
#define CL_JSON_FOR_EACH_STEP(m, a, ...) m(a) __VA_OPT__(CL_JSON_FOR_EACH_AGAIN CL_JSON_PARENS(m, __VA_ARGS__))
#define CL_JSON_FOR_EACH_AGAIN() CL_JSON_FOR_EACH_STEP

#define CL_JSON_PUT_FIELD(f) clJsonOut[#f] = ::engine::json::detail::toValue(clJsonIn.f);
#define CL_JSON_GET_FIELD(f)                                           \
    if (auto clJsonIt = clJsonIn.find(#f); clJsonIt != clJsonIn.end()) \
        ::engine::json::detail::fromValue(*clJsonIt, clJsonOut.f);

#define CL_JSON_RECORD(Type, ...)                                                   \
    [[maybe_unused]] inline void to_json(::nlohmann::ordered_json& clJsonOut,      \
                                         [[maybe_unused]] const Type& clJsonIn) {  \
        clJsonOut = ::nlohmann::ordered_json::object();                            \
        CL_JSON_FOR_EACH(CL_JSON_PUT_FIELD, __VA_ARGS__)                           \
    }                                                                              \
    [[maybe_unused]] inline void from_json(const ::nlohmann::ordered_json& clJsonIn, \
                                           [[maybe_unused]] Type& clJsonOut) {     \
        ::engine::json::detail::requireObject(clJsonIn);                           \
        CL_JSON_FOR_EACH(CL_JSON_GET_FIELD, __VA_ARGS__)                           \
    }
