#pragma once

#include "inputcore/SubstructureGridSetUp.h"
#include "inputcore/clsFLX.h"

#include <gtest/gtest.h>

// The set-up the input window gives its substructure grid when it loads.
inline void setUpInputGrid(input::clsFLX& flx, input::FlexGrid* grid, input::CellEditor* editor,
                           input::HeaderPicture* picture) {
    EXPECT_TRUE(input::setUpSubstructureGrid(flx, grid, editor, picture).ok());
}
