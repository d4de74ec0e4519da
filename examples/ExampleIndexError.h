// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

// The examples' index could not be read, or says something it may not; the
// message says where and what.
class ExampleIndexError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
