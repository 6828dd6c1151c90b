#pragma once
// The case of a parameterised suite, known by its name: a case struct that
// derives from NamedCase (its first initialiser is then the name) shows the
// name, not its bytes, in failure messages, and CaseName makes its test name.

#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>

namespace dravontile::test {

struct NamedCase {
    const char* name;
};

template <std::derived_from<NamedCase> Case> void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// The name with every run of characters other than letters and digits
// dropped and the letter after it capitalised: "34. Brown clicked twice"
// names the test 34BrownClickedTwice, "ChronicTie" stays as it is.
template <std::derived_from<NamedCase> Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    bool wordStart = true;
    for (const char* c = info.param.name; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (std::isalnum(byte) == 0) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(byte)) : *c;
        wordStart = false;
    }
    return name;
}

} // namespace dravontile::test
