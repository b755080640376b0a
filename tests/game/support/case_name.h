// Names each case of a parameterised test after the case's own `name` field.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace sk::game::testing {

struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace sk::game::testing
