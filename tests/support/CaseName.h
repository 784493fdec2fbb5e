#pragma once
// Names for the cases of parameterised tests. Without one, a case is listed by the
// bytes of its value, which change from run to run when it holds a string or a list.
//
//   INSTANTIATE_TEST_SUITE_P(Levels, DropTest, ::testing::Values(...), CaseName{});
#include <string>
#include <string_view>

#include <gtest/gtest.h>

// The text with every character other than a letter, digit or '_' made '_'.
inline std::string caseIdent(std::string_view s) {
    std::string out;
    for (char c : s) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        out += word ? c : '_';
    }
    return out;
}

// A case's `name` when it has an ASCII one, else "case" and its place in the list.
struct CaseName {
    template <class T> std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        if constexpr (requires { std::string_view(info.param.name); }) {
            const std::string_view n(info.param.name);
            bool ascii = !n.empty();
            for (char c : n) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
            if (ascii) return caseIdent(n);
        }
        return "case" + std::to_string(info.index);
    }
};
