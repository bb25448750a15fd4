#pragma once

#include "qtplatform/FormDesign.h"

namespace shell {

using FormDesign = qtplatform::FormDesign;

} // namespace shell
