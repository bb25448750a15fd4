#pragma once

#include "vb/Status.h"

namespace data {
class Database;
}

// Six example data sets for a demo project: active earth pressure on a vertical wall, passive earth
// pressure on a vertical wall, the bearing capacity of a strip footing, active earth pressure under rising
// ground whose net has a stress discontinuity in two substructures, and two parameter studies of the footing
// (a load inclination study with influence coefficients and its reference) (tables E1 to E5), each
// calculating without a message. The first one is the current data set.
class DemoProject {
public:
    // Adds the data sets when the project has none; a project that has data sets is left alone.
    static vb::Status fill(data::Database& project);
};
