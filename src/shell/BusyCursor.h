#pragma once

#include "qtplatform/BusyCursor.h"

namespace shell {

using BusyCursor = qtplatform::BusyCursor;

} // namespace shell
