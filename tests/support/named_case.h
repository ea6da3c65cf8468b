// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zf::test {

// A row of a test table named for what it checks: GoogleTest prints the row by its name and
// CaseName makes the name the test's. The row's own fields follow the name, so a row is still
// written Case{"name", field, ...}.
template <class Case> struct NamedCase {
    std::string name;

    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

// The name generator of INSTANTIATE_TEST_SUITE_P for a table of named rows.
struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

} // namespace zf::test
