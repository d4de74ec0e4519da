// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Gives `name` the extension `extension` (with its dot): an extension of the
// file name is replaced, a name without one gets it appended. A dot in a
// folder name never counts.
std::string ChangeFileExt(const std::string& name, const std::string& extension);
