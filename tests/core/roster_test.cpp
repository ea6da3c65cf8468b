#include "fakes.h"
#include "roster.h"

#include <gtest/gtest.h>

namespace zf {
namespace {

TEST(Roster, placeholder) { EXPECT_EQ(feeFor(46, 27), 229); }

} // namespace
} // namespace zf
