#include "model/Notifier.h"

Notifier::~Notifier() = default;
