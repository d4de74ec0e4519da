// SPDX-License-Identifier: MIT
#include "model/Notifier.h"

Notifier::~Notifier() = default;
